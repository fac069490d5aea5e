// The gameplay scene's director: loads the level's waves (campaign, tutorial or
// survival), places the hero, waits for the hero to close the arena, spawns each wave's
// groups around the hero in one or two parts (bosses after a warning), counts deaths,
// declares the campaign win, chains survival waves with rising tiers, drops coins and
// pickups, and wipes and restarts the level in place.
//
// Counting: `countEnemy` holds the enemies spawned and not yet dead in the current
// wave. A part is over only once its group spawners have finished, so a kill during a
// spawn never ends a wave early, and a group whose template is missing adds nothing
// to wait for.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/hero/HeroType.h"
#include "data/map/LevelInfo.h"
#include "level/spawner/LevelHooks.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class Checkpoint;
class PlayerControl;
class RepeatBG;

// Where and what a dying enemy drops (the enemy controller fills it in).
struct DropSource {
    Vec2 point;            // the enemy's posShowLostHp
    int coinDrop = 4;      // survival coins
    bool isBoss = false;
    bool isMiniBoss = false;
};

class SpawnManager : public Component {
public:
    static SpawnManager* Ins() { return Slot::get(); }

    // ---- Scene values
    std::vector<Ref<Checkpoint>> checkpoints;  // element 0 gives the camera bounds
    Ref<Object> modeCampaign, modeServival, intro;
    std::string password;                       // level file password (sentinel: plain)
    HeroType typePlayer = HeroType::Player1;    // hero when there is no MapControl
    int currentMapServival = 0;                 // survival wave number shown (start value)
    Vec2 heroSpawn{-2.81f, -1.7f};
    EnemyHooks enemies;
    HeroTemplateLookup heroTemplate;

    // ---- Run state
    Ref<Checkpoint> currentCheckpoint;
    std::vector<const Template*> listEnemy;  // every template spawned in this run, once
    LevelInfo levelSelected;
    std::string levelError;                  // why no level could be loaded (empty: fine)
    int randomMapSurvival = 0, randomOldMap = 0;
    int ratioDamageSurvival = 0, ratioDropGold = 0, ratioDropItemDamage = 0, ratioDropItemShield = 0,
        ratioFropItemHealing = 0;
    int currentCoinEnemy = 0, maxCoinEnemy = 0;
    bool isStartWave = false;
    bool isFirstPart = false;  // single-part wave or second part running
    std::vector<int> listCountRandomEnemy;
    bool isCheckingSpawnEnemy2Part = false;
    bool isSpawningEnemy = false, isSpawningBoss = false;
    int countEnemyDie = 0;
    std::map<EnemyType, int> kills;  // enemies killed by kind since the level (re)started
    int currentWave = 0;
    int countEnemy = 0;
    HeroType heroType = HeroType::Player1;

    PlayerControl* playerControl() const;
    // Group spawners and boss spawns still running in this wave.
    int pendingSpawns() const { return pending_; }
    bool survival() const;

    // ---- Operations
    bool LoadDataMap();
    void StartSpawnEmemy(Checkpoint& checkpoint);
    void SpawnWave();
    void ThrowCoinInMap(const DropSource& enemy);
    void AddEnemyToPool(const Template* t);
    void CleanMap();
    void ReStartMap(HeroType type);

    void onCreated() override;
    void onStart() override;

private:
    using Slot = SceneSlot<SpawnManager, SlotRule::newest>;
    bool loadLevelFile(int number);
    void chooseSurvivalLevel();
    void prewarm();
    // The content the level needs is broken (a table or a skeleton that could not be
    // read): sets levelError naming the first file; false when everything loaded.
    bool contentBroken();
    // Stops a level whose content turned out broken: no hero, the notice and the way back.
    void stopBroken();
    void spawnHero(HeroType type);
    void resetWaveState();
    const TurnInfo* wave(int w) const;
    int lastWave() const { return static_cast<int>(levelSelected.listTurn.size()) - 1; }
    void startWave(int w);
    void startGroup(int group, int count);
    // Ends the current part or wave when nothing is left to spawn or kill.
    void advanceIfDone();
    void waveCleared();
    void winCheck();
    void throwItem(const Template* t, Vec2 at);
    void playBands(bool play);

    Routine WaveRoutine(int w);
    Routine GroupSpawner(int group, int count);
    Routine BossSpawn(const Template* t, Vec2 spot, int group, int w);
    Routine SurvivalInterlude();
    Routine WinSequence();

    Ref<PlayerControl> hero_;
    Ref<Object> heroObject_;
    int pending_ = 0;            // running group spawners and boss spawns
    int partSpawned_ = 0;        // enemies spawned in the running first part
    uint64_t routineSerial_ = 0; // tells concurrent group spawners apart
};

// The wave number for reports: the survival wave, or the running campaign wave counted
// from 1; 0 without a spawner.
int currentWave();

}  // namespace fb
