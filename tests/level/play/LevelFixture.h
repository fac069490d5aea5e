// Headless level worlds: physics with the game's layers, the shipped content, seeded
// randomness, and either the spawner alone with stand-in enemies (waves, counting,
// restarts) or the whole gameplay scene (the autopilot runs).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/flow/GameManager.h"
#include "data/hero/DataControl.h"
#include "data/map/MapControl.h"
#include "heroes/player/PlayerControl.h"
#include "core/flow/CameraControl.h"
#include "heroes/roster/HeroKits.h"
#include "level/arena/Checkpoint.h"
#include "level/scene/CanvasGamePlay.h"
#include "level/scene/GamePlayScene.h"
#include "level/scene/LevelTemplates.h"
#include "level/spawner/PrefabControl.h"
#include "level/spawner/SpawnManager.h"
#include "platform/base/Random.h"
#include "platform/camera/CameraRig.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/Preferences.h"

#include "support/GameGlobals.h"
#include "support/WorldFixture.h"

namespace fb::test {

// An enemy stand-in: counted by the spawner, killed by the test.
class FakeEnemy : public Component {
public:
    int level = 0;
    EnemyType type = EnemyType::enemy1;
    bool mini = false;
    int inits = 0;
};

// The HUD as the spawner sees it, recording what it was asked to show.
class RecordingHud : public CanvasGamePlay {
public:
    std::vector<std::string> shown;
    void ShowWave(int n) override {
        shown.push_back("wave " + std::to_string(n));
        CanvasGamePlay::ShowWave(n);
    }
    void ShowFinalWave() override {
        shown.push_back("final");
        CanvasGamePlay::ShowFinalWave();
    }
    void ClearWave() override {
        shown.push_back("clear");
        CanvasGamePlay::ClearWave();
    }
    void ShowWarning(bool on) override {
        if (on) shown.push_back("warning");
        CanvasGamePlay::ShowWarning(on);
    }
};

class LevelWorld : public WorldFixture {
protected:

    void SetUp() override {
        globals.begin(11);
    }
    void TearDown() override {
        world.time().setTimeScale(1);
        globals.end();
    }

    // The spawner with an arena and stand-in enemies of kinds enemy1 and boss1 (any
    // other kind has no template). The level's waves are set by the caller.
    void buildSpawnerLevel() {
        world.createObject("GameManager").addComponent<GameManager>();
        map = &world.createObject("MapControl").addComponent<MapControl>();
        world.createObject("DataControl").addComponent<DataControl>();
        fillPrefabControl(world.createObject("PrefabControl").addComponent<PrefabControl>());
        Object& cam = world.createObject("Camera");
        cam.addComponent<CameraRig>();
        camera = &cam.addComponent<CameraControl>();
        Object& ground = world.createObject("Ground");
        ground.setTag("Land");
        ground.setLayer(8);
        ground.transform().setPosition({0, -2.8f});
        ground.addComponent<BoxCollider2D>(Vec2{120, 2});
        Object& canvasObject = world.createObject("Canvas");
        hud = &canvasObject.addComponent<RecordingHud>();
        hud->timeLoading = 0.1f;

        Object& cpObject = world.createObject("Checkpoint");
        arena = &cpObject.addComponent<Checkpoint>();
        auto wall = [&](const char* name, float x) {
            Object& o = world.createObject(name, &cpObject);
            o.transform().setPosition({x, 5});
            o.addComponent<BoxCollider2D>(Vec2{0.6f, 24});
            return Ref<Object>(&o);
        };
        arena->checkLeft = wall("checkLeft", ArenaLayout::kLeftWall);
        arena->checkRight = wall("checkRight", ArenaLayout::kRightWall);
        Object& mid = world.createObject("checkMid", &cpObject);
        mid.transform().setPosition({ArenaLayout::kMiddleZone, 0});
        mid.addComponent<CheckMid>();
        arena->checkMid = Ref<Object>(&mid);

        fakeEnemy = Template{"fake", [](Object& o) { o.addComponent<FakeEnemy>(); }};
        fakeBoss = Template{"fakeBoss", [](Object& o) { o.addComponent<FakeEnemy>(); }};
        spawner = &world.createObject("SpawnManager").addComponent<SpawnManager>();
        spawner->checkpoints = {Ref<Checkpoint>(arena)};
        spawner->heroTemplate = heroTemplateFor;
        spawner->enemies.getEnemy = [this](EnemyType t, bool) -> const Template* {
            if (t == EnemyType::enemy1) return &fakeEnemy;
            if (t == EnemyType::boss1) return &fakeBoss;
            return nullptr;
        };
        spawner->enemies.init = [](Object& o, int level, EnemyType t, bool mini) {
            auto* e = o.getComponent<FakeEnemy>();
            e->level = level, e->type = t, e->mini = mini, ++e->inits;
        };
    }

    // Lets the level start (level file, hero, loading, appearance) and replaces its waves.
    void startWith(LevelInfo level) {
        frames(1);
        spawner->levelSelected = std::move(level);
        seconds(3);
        ASSERT_EQ(state(), GameState::playing);
    }

    // Every live stand-in enemy.
    std::vector<Object*> liveEnemies() const {
        std::vector<Object*> out;
        for (Object* o : world.roots())
            if (o->activeInHierarchy() && o->getComponent<FakeEnemy>()) out.push_back(o);
        return out;
    }
    // Kills one live enemy the way an enemy dies: recycled, then its death is posted.
    void kill(int n = 1) {
        for (int i = 0; i < n; ++i) {
            auto live = liveEnemies();
            ASSERT_FALSE(live.empty()) << "no enemy left to kill";
            world.pool().recycle(*live.front());
            EventDispatcher::Instance().PostEvent(EventID::SpawnWave);
        }
    }
    // Puts the hero in the arena's middle zone.
    void enterArena() {
        PlayerControl* hero = spawner->playerControl();
        ASSERT_NE(hero, nullptr);
        hero->object().transform().setPosition({ArenaLayout::kMiddleZone, -1.7f});
        frames(3);
    }

    World& stepped() override { return world; }
    GameState state() const { return GameManager::Ins()->gameState; }

    static EnemyInfo group(EnemyType t, int count, std::vector<int> levels = {3}) {
        EnemyInfo g;
        g.enemyType = t;
        g.count = count;
        g.EnemyLevels = std::move(levels);
        g.isBoss = isBossType(t);
        return g;
    }
    static TurnInfo waveOf(std::vector<EnemyInfo> groups, float start = 0, float step = 0) {
        TurnInfo t;
        t.listEnemy = std::move(groups);
        t.StartPercent = start;
        t.StepPercent = step;
        return t;
    }

    GameGlobals globals;  // before the world: it outlives it
    World world;
    Ref<MapControl> map;
    Ref<CameraControl> camera;
    Ref<RecordingHud> hud;
    Ref<Checkpoint> arena;
    Ref<SpawnManager> spawner;
    Template fakeEnemy, fakeBoss;
};

}  // namespace fb::test
