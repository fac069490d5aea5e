/*
 * Runs a level as a chain of coroutines tied together by counters. Once a level is loaded and the
 * hero placed, a Checkpoint closing the arena starts WaveRoutine, which announces the wave and
 * starts the group spawners; deaths come back through the SpawnWave event. Spawners and deaths
 * both end in advanceIfDone, which picks between waiting, the second part, the next wave, the win
 * or a new survival level. That choice rests on pending_, countEnemy, countEnemyDie and
 * isFirstPart, so a new spawn path or early exit must keep them in step. A non-empty levelError
 * stops the level and goes to the HUD.
 */
#include "level/spawner/SpawnManager.h"

#include <algorithm>
#include <climits>

#include "core/events/EventDispatcher.h"
#include "core/flow/GameManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "data/hero/DataControl.h"
#include "data/map/LevelFiles.h"
#include "data/map/MapControl.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "core/flow/CameraControl.h"
#include "level/arena/Checkpoint.h"
#include "level/arena/LevelFraming.h"
#include "level/pickups/CoinInGame.h"
#include "level/spawner/PrefabControl.h"
#include "level/spawner/WaveMath.h"
#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
constexpr float kSpawnGap = 0.05f;      // seconds between the enemies of a group
constexpr float kBossWarning = 4.0f;    // seconds of warning before a boss
constexpr float kArenaMargin = 1.0f;    // spawn spots stay this far inside the walls

// winCheck sets this flag when the tutorial level is won, so the next scene start takes the normal
// path.
bool pastTutorial() { return Preferences::global().getInt(PrefsKeys::IntroStart) != 0; }
LevelHud* hud() { return LevelHud::Ins(); }

// One line: the first fault and how many more there are.
std::string firstOf(const std::vector<std::string>& faults) {
    // The list must not be empty; both callers check. Three faults give the first one followed by
    // " (and 2 more)".
    std::string s = faults.front();
    if (faults.size() > 1) s += " (and " + std::to_string(faults.size() - 1) + " more)";
    return s;
}
}  // namespace

int currentWave() {
    SpawnManager* s = SpawnManager::Ins();
    if (!s) return 0;
    // The campaign index counts from 0 and needs the 1 added; the survival number is already the
    // one shown.
    return s->survival() ? s->currentMapServival : s->currentWave + 1;
}

PlayerControl* SpawnManager::playerControl() const { return hero_.get(); }

// Without a MapControl the level counts as campaign.
bool SpawnManager::survival() const {
    MapControl* mc = MapControl::Ins();
    return mc && mc->modeGame == ModeGame::Servival;
}

// ---- Start and restart

void SpawnManager::onCreated() {
    Slot::claim(*this);
    // Despite its name the event reports one enemy death.
    EventDispatcher::Instance().RegisterListener(EventID::SpawnWave, [this](const std::any&) { SpawnWave(); }, this);
    // These hooks are static, so they look the spawner and HUD up when called instead of capturing
    // this, which they could outlive.
    Checkpoint::onCloseWave = [](Checkpoint& cp) {
        if (SpawnManager* s = SpawnManager::Ins()) s->StartSpawnEmemy(cp);
    };
    Checkpoint::showDirection = [](bool show) {
        if (LevelHud* h = hud()) h->ShowDirection(show);
    };
}

// Loads and prewarms first, then checks the content, then places the hero. A failed load is not
// returned from here: ReStartMap finds levelError set and shows it.
void SpawnManager::onStart() {
    isSpawningBoss = false;
    auto show = [](Ref<Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    if (pastTutorial()) {
        if (survival()) {
            show(modeCampaign, false);
            show(modeServival, true);
            chooseSurvivalLevel();
            prewarm();
            playBands(false);
        } else {
            show(modeCampaign, true);
            show(modeServival, false);
            if (LoadDataMap()) prewarm();
        }
    } else {
        // Forces campaign rules, so that survival() stays false throughout the tutorial.
        if (MapControl* mc = MapControl::Ins()) mc->modeGame = ModeGame::Campaign;
        show(intro, true);
        show(modeCampaign, true);
        show(modeServival, false);
        if (loadLevelFile(kTutorialLevel)) prewarm();
    }
    MapControl* mc = MapControl::Ins();
    if (levelError.empty()) contentBroken();
    ReStartMap(mc ? mc->heroType : typePlayer);
}

// An error already recorded wins, then data tables, then skeletons. The answer can turn from false
// to true as prewarm and spawnHero load more figures, so it is asked again after each.
bool SpawnManager::contentBroken() {
    if (!levelError.empty()) return true;
    DataControl* dc = DataControl::Ins();
    if (dc && !dc->loadErrors.empty()) levelError = firstOf(dc->loadErrors);
    else if (auto skeletons = skeletonLoadFailures(); !skeletons.empty()) levelError = "skeleton " + firstOf(skeletons);
    else return false;
    logLine("level: " + levelError);
    return true;
}

void SpawnManager::stopBroken() {
    resetWaveState();
    isStartWave = false;
    if (heroObject_) world().pool().destroyPooled(*heroObject_);
    hero_ = {};
    heroObject_ = {};
    if (LevelHud* h = hud()) h->ShowLevelError(levelError);
}

bool SpawnManager::LoadDataMap() {
    MapControl* mc = MapControl::Ins();
    int stage = mc ? mc->stage : 0, level = mc ? mc->level : 0;
    return loadLevelFile(campaignLevelNumber(stage, level));
}

// On failure levelSelected keeps the previous level, so callers must look at the result or at
// levelError before using it.
bool SpawnManager::loadLevelFile(int number) {
    LevelLoad load = loadLevel(number, password.empty() ? std::string(kSentinelPassword) : password);
    if (!load) {
        levelError = load.error.empty() ? levelResourceName(number) + ": could not be loaded" : load.error;
        logLine("level: " + levelError);
        return false;
    }
    levelSelected = std::move(*load.level);
    levelError.clear();
    return true;
}

// Moves the run on by one survival wave: the number picks the tier, and the tier sets the drop
// ratios and the file. The number goes up first, so a start value of 0 plays wave 1. The load
// result is not returned; callers read levelError.
void SpawnManager::chooseSurvivalLevel() {
    // Stops at INT_MAX, since going past it would be signed overflow.
    if (currentMapServival < INT_MAX) ++currentMapServival;
    SurvivalTier tier = survivalTier(currentMapServival);
    ratioDamageSurvival = tier.ratioDamage;
    ratioDropGold = tier.dropGold;
    ratioDropItemDamage = tier.dropDamage;
    ratioDropItemShield = tier.dropShield;
    ratioFropItemHealing = tier.dropHealing;
    int file = 0;
    // The draw needs the previous pick, so randomOldMap is replaced after it.
    randomMapSurvival = drawSurvivalLevel(tier, randomOldMap, file, Random::global());
    randomOldMap = randomMapSurvival;
    loadLevelFile(file);
}

// Builds the level's enemies ahead (so their figures load now): a survival level met
// later in the run stops it there if one of them is broken.
void SpawnManager::prewarm() {
    if (!enemies.getEnemy) return;
    for (const TurnInfo& t : levelSelected.listTurn)
        for (const EnemyInfo& g : t.listEnemy)
            if (const Template* tpl = enemies.getEnemy(g.enemyType, false)) world().pool().prewarm(*tpl, g.count);
    // During onStart there is no hero yet, and the check is left to onStart and ReStartMap.
    if (heroObject_ && contentBroken()) stopBroken();
}

// Everything a wave in flight leaves behind; a restart during a banner, a spawn or a
// boss warning must find none of it.
void SpawnManager::resetWaveState() {
    // Routines stop before the counters are cleared; a spawner resuming later would take pending_
    // below 0.
    stopAllRoutines();
    pending_ = 0;
    partSpawned_ = 0;
    countEnemy = 0;
    countEnemyDie = 0;
    isFirstPart = false;
    isCheckingSpawnEnemy2Part = false;
    isSpawningEnemy = false;
    listCountRandomEnemy.clear();
    // With no checkpoint advanceIfDone does nothing until an arena closes again.
    currentCheckpoint = {};
    // The stopped BossSpawn can no longer hide its own warning.
    if (LevelHud* h = hud()) h->ShowWarning(false);
}

// Replays the level already in levelSelected from its first wave; it neither loads a file nor
// changes the survival number.
void SpawnManager::ReStartMap(HeroType type) {
    resetWaveState();
    isStartWave = false;
    isSpawningBoss = false;
    playBands(false);
    currentWave = 0;
    kills.clear();
    if (!levelError.empty()) {
        if (LevelHud* h = hud()) h->ShowLevelError(levelError);
        return;
    }
    spawnHero(type);
    if (contentBroken()) {  // the hero's figure could not be loaded, or no hero template
        stopBroken();
        return;
    }
    if (LevelHud* h = hud()) h->ShowDirection(true);
    for (Ref<Checkpoint>& cp : checkpoints) {
        if (!cp) continue;
        cp->OpenWave(true);
        cp->object().setActive(true);
    }
    // This only forgets the templates. CleanMap returns their enemies to the pool and needs the
    // list still filled, so a wipe comes before the restart.
    listEnemy.clear();
    if (SoundManager* s = SoundManager::Ins())
        s->FadeMusic([] {
            if (SoundManager* s2 = SoundManager::Ins()) s2->PlayMusic(TypeClip::musicGamePlay, 0.6f);
        }, 3.0f);
}

void SpawnManager::spawnHero(HeroType type) {
    currentCoinEnemy = 0;
    maxCoinEnemy = 0;
    MapControl* mc = MapControl::Ins();
    DataControl* dc = DataControl::Ins();
    const int stage = mc ? mc->stage : 0, level = mc ? mc->level : 0;
    // Without an entry maxCoinEnemy stays 0. ThrowCoinInMap tests current > max, so 0 > 0 lets one
    // handful through and the next is refused.
    if (const DataItemDropInfo* drop = dc ? dc->dataItemDrop().Find(stage, level) : nullptr)
        maxCoinEnemy = drop->maxCoin;
    else
        logLine("level: no drop-table entry for " + std::to_string(stage) + ":" + std::to_string(level) +
                "; enemies drop no more than one handful of coins");
    if (LevelHud* h = hud()) h->ShowBlood(false);

    heroType = type;
    if (heroObject_) world().pool().destroyPooled(*heroObject_);
    HeroInfo info;
    if (HeroInfo* h = dc ? dc->LoadDataHero(type) : nullptr) info = *h;
    const Template* t = heroTemplate ? heroTemplate(info, type) : nullptr;
    if (!t) {
        // Setting levelError here is what makes ReStartMap's contentBroken call return true and
        // stop the level.
        levelError = "no scene template for the hero '" + info.prefab + "'";
        logLine("level: " + levelError);
        if (LevelHud* h = hud()) h->ShowLevelError(levelError);
        return;
    }
    Object& o = world().pool().spawn(*t, heroSpawn);
    heroObject_ = Ref<Object>(&o);
    PlayerControl* pc = o.getComponent<PlayerControl>();
    hero_ = Ref<PlayerControl>(pc);
    FB_ASSERT(pc, "a hero template builds a PlayerControl");

    if (CameraControl* cam = CameraControl::Ins()) {
        Object* followed = pc->posFollow ? pc->posFollow.get() : &o;
        cam->SetTarget(followed);
        if (CameraRig* rig = cam->rig()) lookAtHero(*rig, o, *followed);
        if (!checkpoints.empty() && checkpoints[0] && checkpoints[0]->checkLeft && checkpoints[0]->checkRight)
            cam->SetBound(checkpoints[0]->checkRight->transform().position().x,
                          checkpoints[0]->checkLeft->transform().position().x);
    }
    pc->LoadDataHero();
    // The HUD may run appear after a wait, when a restart or wipe can have removed this hero, so
    // it holds a Ref and tests it.
    Ref<PlayerControl> keep(pc);
    auto appear = [keep] {
        if (keep) keep->StartAppear();
        if (LevelHud* h = hud()) h->ResetControls();
    };
    if (LevelHud* h = hud()) h->Loading(appear);
    else appear();
    for (const Template* skill : pc->listObjectSkill)
        if (skill) world().pool().prewarm(*skill, 1);
    if (InputControl* ic = InputControl::Ins())
        ic->LoadSkill(pc->level, pc->listSkillHero, pc->iconAtk, pc->iconDash, pc->iconJump);
}

// ---- Waves

const TurnInfo* SpawnManager::wave(int w) const {
    // An index outside the level gives null, which also covers a level without turns, where
    // lastWave() is -1.
    if (w < 0 || w >= static_cast<int>(levelSelected.listTurn.size())) return nullptr;
    return &levelSelected.listTurn[static_cast<size_t>(w)];
}

void SpawnManager::StartSpawnEmemy(Checkpoint& checkpoint) {
    currentCheckpoint = Ref<Checkpoint>(&checkpoint);
    countEnemy = 0;
    isFirstPart = true;
    startWave(currentWave);
}

void SpawnManager::startWave(int w) {
    // The serial gives each run its own name, because advanceIfDone can start the next wave from
    // the tail of a WaveRoutine that has not returned yet.
    startRoutine("wave" + std::to_string(++routineSerial_), WaveRoutine(w));
}

// Runs once per part, so a two-part wave passes through twice. On entry isFirstPart true means a
// new wave, with a banner in the campaign; false means the second part, without one.
Routine SpawnManager::WaveRoutine(int w) {
    if (isCheckingSpawnEnemy2Part) co_return;
    // While this is set advanceIfDone holds back, so a death during a banner cannot start another
    // part.
    isCheckingSpawnEnemy2Part = true;
    LevelHud* h = hud();
    if (survival()) {
        // Happens once per start or restart; later survival levels get their banner from
        // SurvivalInterlude.
        if (!isStartWave) {
            isStartWave = true;
            if (h) h->ShowWave(currentMapServival);
            co_await WaitSeconds{2.0f};
            playBands(true);
        }
        if (w != 0) co_await WaitSeconds{1.0f};
        else co_await NextFrame{};
    } else if (w == lastWave()) {
        // Tested before w == 0, so a campaign level with a single wave shows the final-wave banner
        // and not "WAVE 1".
        co_await WaitSeconds{1.0f};
        if (isFirstPart) {
            // The HUD is looked up again because it may have changed during the wait.
            if ((h = hud())) h->ShowFinalWave();
            co_await WaitSeconds{2.0f};
        }
    } else if (w == 0) {
        if (isFirstPart) {
            if (h) h->ShowWave(w + 1);
            co_await WaitSeconds{1.0f};
        }
    } else {
        co_await WaitSeconds{1.0f};
        if (isFirstPart) {
            if ((h = hud())) h->ShowWave(w + 1);
            co_await WaitSeconds{1.0f};
        }
    }

    // The spawn step.
    if (const TurnInfo* t = wave(w)) {
        const int groups = static_cast<int>(t->listEnemy.size());
        if (t->StepPercent == 0) {
            // From here isFirstPart tells advanceIfDone what to wait for: true means nothing is
            // left to spawn and all must die, false means a second part follows.
            isFirstPart = true;
            for (int i = 0; i < groups; ++i) startGroup(i, t->listEnemy[static_cast<size_t>(i)].count);
        } else if (isFirstPart) {
            isFirstPart = false;
            logLine("Spawn Part 1 ");
            listCountRandomEnemy = splitFirstPart(*t, Random::global());
            partSpawned_ = 0;
            for (int i = 0; i < groups; ++i) startGroup(i, listCountRandomEnemy[static_cast<size_t>(i)]);
        } else {
            isFirstPart = true;
            for (int i = 0; i < groups; ++i) {
                // The second part spawns what the first left over: a group of 10 that used 4 gets
                // 6, and a group used up gets no spawner.
                int used = i < static_cast<int>(listCountRandomEnemy.size()) ? listCountRandomEnemy[static_cast<size_t>(i)] : 0;
                int rest = t->listEnemy[static_cast<size_t>(i)].count - used;
                if (rest > 0) startGroup(i, rest);
            }
        }
    }
    // Must be cleared before the call below, which returns at once while it is set.
    isCheckingSpawnEnemy2Part = false;
    advanceIfDone();  // a part with nothing to spawn or wait for ends here
}

void SpawnManager::startGroup(int group, int count) {
    // Counted here and not inside the routine, so the group is pending from the moment it is
    // requested.
    ++pending_;
    startRoutine("group" + std::to_string(++routineSerial_), GroupSpawner(group, count));
}

Routine SpawnManager::GroupSpawner(int group, int n) {
    isSpawningEnemy = true;
    const TurnInfo* t = wave(currentWave);
    // A copy, because the loop below waits between enemies and should not hold a reference into
    // levelSelected meanwhile.
    const EnemyInfo g = t && group < static_cast<int>(t->listEnemy.size()) ? t->listEnemy[static_cast<size_t>(group)] : EnemyInfo{};
    const Template* tpl = t && enemies.getEnemy ? enemies.getEnemy(g.enemyType, g.IsMiniBoss) : nullptr;
    if (!tpl) {
        if (t) logLine("level: no template for " + enemyTypeName(g.enemyType) + "; its group is skipped");
        isSpawningEnemy = false;
        // Each early exit must give its count back and check again, or the wave would wait forever
        // for this group.
        --pending_;
        advanceIfDone();
        co_return;
    }
    if (g.isBoss) {
        // A boss group ignores n. The boss starts before this spawner gives up its count, as
        // pending_ must not reach 0 with the boss still uncounted.
        startRoutine("boss" + std::to_string(++routineSerial_), BossSpawn(tpl, {0, 0}, group, currentWave));
        --pending_;
        advanceIfDone();
        co_return;
    }
    // Settled once, so the whole group shares one level.
    int level = 1;
    if (!g.spawnLevel(level)) level = std::max(g.level, 1);  // a group without EnemyLevels
    bool side = false;
    for (int k = 0; k < n; ++k) {
        const bool noted = side;
        side = !side;
        const int r = Random::global().rangeInclusive(3, 10);
        const float heroX = hero_ ? hero_->object().transform().position().x : 0.0f;
        // Sides alternate, starting on the right. With the hero at x = 2, a draw of 5 puts the
        // first enemy at (7, -1.7) and a draw of 4 puts the second at (-2, 0).
        Vec2 spot = noted ? Vec2{heroX - r, 0.0f} : Vec2{heroX + r, -1.7f};
        // Spots stay inside the running arena, so every enemy can reach the hero.
        if (Checkpoint* cp = currentCheckpoint.get(); cp && cp->checkLeft && cp->checkRight) {
            float lo = cp->checkLeft->transform().position().x + kArenaMargin;
            float hi = cp->checkRight->transform().position().x - kArenaMargin;
            // Walls at -8 and 6 allow -7 to 5, so 7 becomes 5. Walls 2 units apart or less leave
            // no range, and std::clamp requires low not above high, so the spot stays as it is.
            if (lo < hi) spot.x = std::clamp(spot.x, lo, hi);
        }
        if (PrefabControl* pc = PrefabControl::Ins(); pc && pc->efectSpawnEnemy) {
            Object& fx = world().pool().spawn(*pc->efectSpawnEnemy, spot);
            if (auto* ps = fx.getComponent<ParticleSystem>()) ps->restart();
        }
        Object& e = world().pool().spawn(*tpl, spot);
        // Counted before the pause below, since SpawnWave ignores a death while the count is 0.
        ++countEnemy;
        ++partSpawned_;
        AddEnemyToPool(tpl);
        // Set for normal enemies too, because a pooled object may still carry the mini-boss scale.
        e.transform().setLocalScale(g.IsMiniBoss ? Vec2{1.5f, 1.5f} : Vec2{1, 1});
        if (enemies.init) enemies.init(e, level, g.enemyType, g.IsMiniBoss);
        co_await WaitSeconds{kSpawnGap};
    }
    isSpawningEnemy = false;
    --pending_;
    advanceIfDone();
}

Routine SpawnManager::BossSpawn(const Template* tpl, Vec2 spot, int group, int w) {
    // A boss group can be started by both parts: with a count of 1 and a first-part share of 0,
    // the first part starts the boss, and the remaining 1 in the second part ends here.
    if (isSpawningBoss) co_return;
    isSpawningBoss = true;
    // Held through the warning, so killing all the other enemies in those 4 seconds does not end
    // the part.
    ++pending_;
    ++countEnemy;  // the boss counts from now on
    ++partSpawned_;
    if (LevelHud* h = hud()) h->ShowWarning(true);
    co_await WaitSeconds{kBossWarning};
    if (LevelHud* h = hud()) h->ShowWarning(false);
    if (PrefabControl* pc = PrefabControl::Ins(); pc && pc->efectSpawnEnemy) {
        Object& fx = world().pool().spawn(*pc->efectSpawnEnemy, spot);
        if (auto* ps = fx.getComponent<ParticleSystem>()) ps->restart();
    }
    Object& boss = world().pool().spawn(*tpl, spot);
    AddEnemyToPool(tpl);
    int level = 1;
    // The turn is looked up again by index after the wait instead of keeping a pointer across it.
    if (const TurnInfo* t = wave(w); t && group < static_cast<int>(t->listEnemy.size())) {
        const EnemyInfo& g = t->listEnemy[static_cast<size_t>(group)];
        if (!g.spawnLevel(level)) level = std::max(g.level, 1);
        if (enemies.init) enemies.init(boss, level, g.enemyType, false);
    }
    --pending_;
    advanceIfDone();
}

void SpawnManager::SpawnWave() {
    // Also protects the pause between survival levels: a stray death there would otherwise reach
    // advanceIfDone with nothing alive and clear another wave.
    if (countEnemy <= 0) {
        logLine("level: a death with no enemy counted in the wave is ignored");
        return;
    }
    --countEnemy;
    ++countEnemyDie;
    advanceIfDone();
}

// Called after each death and each finished spawner. It does nothing while no arena is running, a
// wave is being announced or a spawner is pending.
void SpawnManager::advanceIfDone() {
    if (!currentCheckpoint || isCheckingSpawnEnemy2Part || pending_ > 0) return;
    if (isFirstPart) {
        if (countEnemy > 0) return;
        waveCleared();
        return;
    }
    const TurnInfo* t = wave(currentWave);
    // StepPercent is used as a number of deaths, not a percentage. It is capped by what really
    // spawned: 5 with 3 spawned needs 3 deaths, and with none spawned the second part follows at
    // once.
    const int target = std::min(t ? static_cast<int>(t->StepPercent) : 0, partSpawned_);
    if (countEnemyDie < target) return;
    // Survivors stay in countEnemy: if 4 of 6 die, the 2 left must also fall before the wave is
    // cleared.
    countEnemyDie = 0;
    logLine("Next part Wave " + std::to_string(currentWave));
    startWave(currentWave);
}

void SpawnManager::waveCleared() {
    countEnemyDie = 0;
    const int w = currentWave;
    if (w < lastWave()) {
        // currentWave changes before startWave because GroupSpawner reads it, not the w passed to
        // WaveRoutine.
        currentWave = w + 1;
        startWave(w + 1);
        return;
    }
    if (!survival()) {
        currentCheckpoint = {};  // the level is over: later deaths change nothing
        winCheck();
        return;
    }
    currentWave = 0;
    chooseSurvivalLevel();
    if (!levelError.empty()) {
        currentCheckpoint = {};
        if (LevelHud* h = hud()) h->ShowLevelError(levelError);
        return;
    }
    prewarm();
    // stopBroken has already shown the notice here, unlike the load failure above.
    if (!levelError.empty()) return;  // a kind of this level is broken
    startRoutine("interlude", SurvivalInterlude());
}

Routine SpawnManager::SurvivalInterlude() {
    if (LevelHud* h = hud()) h->ClearWave();
    co_await WaitSeconds{2.0f};
    if (LevelHud* h = hud()) h->ShowWave(currentMapServival);
    co_await WaitSeconds{2.0f};
    startWave(currentWave);
}

void SpawnManager::winCheck() {
    Time& time = world().time();
    if (HeroLevel* lv = HeroLevel::Ins()) {
        lv->DoSlowmotion(1.0f);
    } else {
        time.setTimeScale(0.2f);
        invoke(1.0f, [this] { world().time().setTimeScale(1.0f); }, true);
    }
    GameManager* gm = GameManager::Ins();
    // The slow motion plays in any state, but a win counts only while playing; setting the state
    // to win below keeps it from counting twice.
    if (!gm || gm->gameState != GameState::playing) return;
    if (pastTutorial()) {
        gm->gameState = GameState::win;
        startRoutine("win", WinSequence());
    } else {
        Preferences::global().setInt(PrefsKeys::IntroStart, 1);
        // Undoes the slow motion begun above before the menu loads.
        time.setTimeScale(1.0f);
        gm->LoadScene(kSceneMenu);
    }
}

Routine SpawnManager::WinSequence() {
    if (SoundManager* s = SoundManager::Ins()) {
        s->FadeMusic({}, 1.0f);
        s->PlayClip(TypeClip::win, 1.0f);
    }
    co_await WaitSeconds{3.0f};
    if (!pastTutorial()) co_return;
    auto showWin = [] {
        if (LevelHud* h = hud()) h->ShowWin();
    };
    if (HeroLevel* lv = HeroLevel::Ins()) lv->ShowFull(showWin);  // a full-screen ad first
    else showWin();
}

// ---- Drops

void SpawnManager::throwItem(const Template* t, Vec2 at) {
    // A template slot left empty drops nothing.
    if (!t) return;
    Object& o = world().pool().spawn(*t, at);
    if (CoinInGame* c = o.getComponent<CoinInGame>()) c->ThrowCoin();
}

void SpawnManager::ThrowCoinInMap(const DropSource& enemy) {
    PrefabControl* pc = PrefabControl::Ins();
    if (!pc) return;
    Random& rng = Random::global();
    if (!survival()) {
        // Values 0 to 30 pass, a 31 in 100 chance. The cap is tested before the handful is added,
        // so it can be overshot: at 20 of 20 a mini-boss still drops 10.
        if (rng.rangeInclusive(0, 99) > 30 || currentCoinEnemy > maxCoinEnemy) return;
        int n = enemy.isBoss ? 20 : enemy.isMiniBoss ? 10 : rng.rangeInclusive(4, 6);
        currentCoinEnemy += n;
        for (int i = 0; i < n; ++i) throwItem(pc->itemCoin, enemy.point);
        return;
    }
    // A ratio of 30 passes for 0 to 30, so 31 in 100. Gold ends the drop; otherwise at most one
    // item falls.
    if (rng.rangeInclusive(0, 99) <= ratioDropGold) {
        for (int i = 0; i < enemy.coinDrop; ++i) throwItem(pc->itemCoin, enemy.point);
        return;
    }
    // Each item has its own roll, made after the one before failed: with all three ratios at 9,
    // damage has 10%, shield 9% and healing 8.1%.
    if (rng.rangeInclusive(0, 99) <= ratioDropItemDamage) throwItem(pc->itemDamage, enemy.point);
    else if (rng.rangeInclusive(0, 99) <= ratioDropItemShield) throwItem(pc->itemShield, enemy.point);
    else if (rng.rangeInclusive(0, 99) <= ratioFropItemHealing) throwItem(pc->itemHP, enemy.point);
}

void SpawnManager::AddEnemyToPool(const Template* t) {
    if (t && std::find(listEnemy.begin(), listEnemy.end(), t) == listEnemy.end()) listEnemy.push_back(t);
}

// ---- Wipe

void SpawnManager::CleanMap() {
    playBands(false);
    isStartWave = false;
    // Spawners stop before the pool takes the enemies back, so none can add another afterwards.
    resetWaveState();
    for (const Template* t : listEnemy) world().pool().recycleAll(*t);
    listEnemy.clear();
    // Saving needs the hero, so it comes before the hero goes back to the pool.
    if (PlayerControl* pc = hero_.get()) pc->SaveData();
    if (heroObject_) world().pool().destroyPooled(*heroObject_);
    hero_ = {};
    heroObject_ = {};
    // Takes back what the list does not name, such as effects and pickups.
    world().pool().recycleEverything();
}

void SpawnManager::playBands(bool play) {
    if (LevelHud* h = hud()) h->PlayBands(play);
}

}  // namespace fb
