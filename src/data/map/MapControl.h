// The process-wide carrier of the chosen map position, game mode and hero from the
// menu scene into the gameplay scene, and the owner of the one-time merge of newly
// shipped maps into "DataMap.json".
#pragma once
#include "data/hero/HeroType.h"
#include "data/map/DataListMap.h"
#include "data/map/ModeGame.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class MapControl : public Component {
public:
    static MapControl* Ins() { return Slot::get(); }

    HeroType heroType = HeroType::Player1;  // the hero of the next play
    DataListMap dataMap;                     // as last loaded
    int countSlot = 0;                       // free bag slots counted when a level starts
    int level = 0;                           // level index of the chosen or current level
    int stage = 0;                           // map index of the chosen or current level
    bool isNextMap = false;                  // the level selection opens (stage, level) next
    ModeGame modeGame = ModeGame::Campaign;

    // Takes the slot (or destroys this duplicate), reads the chosen hero (a stored
    // number outside Player1..Player5 is moved to the nearest and stored back) and
    // merges newly shipped maps once (preferences key "UpdateDataMap").
    void onCreated() override;

    // Loads "DataMap.json" into dataMap.
    bool LoadDataMap();
    // Loads it, records (stage, level) as the level being started, saves it.
    bool SetMapCurrent(int stage, int level);
    void GetMapCurrent(int& stage, int& level) const;

private:
    using Slot = SceneSlot<MapControl, SlotRule::process>;
};

// The hero chosen for play, "DataHeroEquip"; a number outside Player1..Player5 is
// moved to the nearest hero and stored back (one log line).
HeroType equippedHero();

// The one-time merge: unless "UpdateDataMap" is set, append the shipped maps and
// levels the save lacks to "DataMap.json" (mergeShippedMaps), save it and only then
// set the key. False (the key left unset) when a file could not be read or written.
bool updateDataMapOnce();

}  // namespace fb
