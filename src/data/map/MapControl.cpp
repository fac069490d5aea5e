#include "data/map/MapControl.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "data/item/LoadTable.h"
#include "platform/base/Log.h"
#include "platform/store/Preferences.h"

namespace fb {

void MapControl::onCreated() {
    if (!Slot::claim(*this)) return;
    modeGame = ModeGame::Campaign;
    heroType = equippedHero();
    updateDataMapOnce();
}

HeroType equippedHero() {
    Preferences& prefs = Preferences::global();
    const int stored = prefs.getInt(PrefsKeys::DataHeroEquip, PrefsKeys::kDefaultDataHeroEquip);
    const int hero = std::clamp(stored, static_cast<int>(HeroType::Player1), static_cast<int>(HeroType::Player5));
    if (hero != stored) {
        logLine("MapControl: the chosen hero " + std::to_string(stored) + " is no hero, " + heroTypeName(heroOfNumber(hero)) +
                " chosen instead");
        prefs.setInt(PrefsKeys::DataHeroEquip, hero);
    }
    return heroOfNumber(hero);
}

bool MapControl::LoadDataMap() { return loadDataMap(dataMap); }

bool MapControl::SetMapCurrent(int s, int l) {
    if (!LoadDataMap()) return false;
    dataMap.currentMapPlaying = l;
    dataMap.currentStage = s;
    return saveDataMap(dataMap);
}

void MapControl::GetMapCurrent(int& s, int& l) const {
    s = dataMap.currentStage;
    l = dataMap.currentMapPlaying;
}

bool updateDataMapOnce() {
    Preferences& prefs = Preferences::global();
    if (prefs.getInt(PrefsKeys::UpdateDataMap) != 0) return true;
    DataListMap saved;
    if (!loadDataMap(saved)) return false;
    std::string error;
    auto shipped = loadTable<DataListMap>(Resources::global(), "Data/DataMap", &error);
    if (!shipped) {
        logLine("MapControl: " + error);
        return false;
    }
    // Marked done only once the merged map is on disk: a failed save tries again at the next start.
    // Nothing to add (a fresh folder reads the shipped map itself) leaves the file as it is.
    if (mergeShippedMaps(saved, *shipped) > 0 && !saveDataMap(saved)) return false;
    prefs.setInt(PrefsKeys::UpdateDataMap, 1);
    return true;
}

}  // namespace fb
