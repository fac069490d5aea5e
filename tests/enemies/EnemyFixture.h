// A headless level for enemy tests: a real world with physics and the game's layer
// table, ground tagged "Land", a camera, the game manager, the data hub over the shipped
// tables, the input panel, the Player1 hero, a recording enemy level and HUD, the
// enemy template list with the real templates, and a recorder of the kill events.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/UpdateManager.h"
#include "core/flow/GameManager.h"
#include "data/hero/DataControl.h"
#include "enemies/boss1/Boss1.h"
#include "enemies/control/EnemyLevel.h"
#include "enemies/prefab/EnemyTemplates.h"
#include "enemies/shooter/EnemyShoot.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/rig/HeroRig.h"
#include "platform/base/Random.h"
#include "platform/camera/CameraRig.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/store/Preferences.h"

#include "support/GameGlobals.h"
#include "support/WorldFixture.h"

namespace fb::test {

// The level side, recording what enemies ask of it.
class TestEnemyLevel : public EnemyLevel {
public:
    bool survival = false;
    int coins = 0, combo = 0, shakes = 0, bigShakes = 0, slowmo = 0, extraEnemies = 0;
    std::vector<float> numbers;

    BaseCharacterController* Hero() const override { return PlayerControl::Main(); }
    bool IsSurvival() const override { return survival; }
    void ThrowCoinInMap(EnemyControl&) override { ++coins; }
    void UpdateComboHit() override { ++combo; }
    void EffectLoseHp(float v, Vec2, bool) override { numbers.push_back(v); }
    void SmallShake() override { ++shakes; }
    void BigShake() override { ++bigShakes; }
    void DoSlowmotion(float) override { ++slowmo; }
    void AddCountEnemy(int n) override { extraEnemies += n; }
    struct {
        bool on = false;
        float left = 0, right = 0;
    } walls;  // the closed arena's walls, when on
    bool ArenaWalls(float& left, float& right) const override {
        left = walls.left;
        right = walls.right;
        return walls.on;
    }
};

class TestHero : public PlayerControl {};

class EnemyWorld : public WorldFixture {
protected:
    void SetUp() override {
        globals.begin(11);

        world.createObject("GameManager").addComponent<GameManager>();
        world.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
        world.createObject("DataControl").addComponent<DataControl>();
        world.createObject("HeroLevel").addComponent<HeroLevel>();
        level = &world.createObject("EnemyLevel").addComponent<TestEnemyLevel>();
        prefab = &world.createObject("EnemyPrefab").addComponent<EnemyPrefab>();
        fillEnemyPrefab(*prefab);
        Object& panelObject = world.createObject("InputControl");
        auto* panel = &panelObject.addComponent<InputControl>();
        const char* names[4] = {"Skill1", "Skill2", "Skill3", "Skill4"};
        for (int i = 0; i < 4; ++i)
            panel->btnSkills[i] = Ref<ButtonCooldown>(&world.createObject(names[i], &panelObject).addComponent<ButtonCooldown>());
        panel->btnDash = Ref<ButtonCooldown>(&world.createObject("Dash", &panelObject).addComponent<ButtonCooldown>());
        for (auto& img : panel->imgSkill) img = Ref<UiImage>(&world.createObject("booster", &panelObject).addComponent<UiImage>());
        world.createObject("Camera").addComponent<CameraRig>();

        Object& ground = world.createObject("Ground");
        ground.setTag("Land");
        ground.setLayer(Layers::nameToLayer("Land"));
        ground.transform().setLocalPosition({0, -1});
        ground.addComponent<BoxCollider2D>(Vec2{80, 2});

    }
    // Records the kill events (the hero's own experience listener is replaced).
    void recordEvents() {
        EventDispatcher& bus = EventDispatcher::Instance();
        for (EventID id : {EventID::Quest, EventID::DailyQuest, EventID::LevelUp, EventID::SpawnWave})
            bus.RegisterListener(id, [this, id](const std::any& p) {
                events.push_back(id);
                if (id == EventID::LevelUp) expGained += std::any_cast<float>(p);
                if (id == EventID::SpawnWave) gone.push_back(std::any_cast<Ref<Object>>(p));
            });
    }
    void TearDown() override {
        globals.end();
    }

    // The hero at `at` with fixed stats, past its appearance.
    TestHero& spawnHero(Vec2 at = {0, 0}, float hp = 1e5f) {
        heroTemplate = Template{"Player1", [](Object& o) {
                                    auto& h = o.addComponent<TestHero>();
                                    buildHero(o, h, HeroRig{"skeletons/player1"});
                                }};
        hero = world.pool().spawn(heroTemplate, at).getComponent<TestHero>();
        hero->hp = hero->currentHP = hp;
        hero->attack = 30;
        hero->StartAppear();
        for (int i = 0; i < 200 && !hero->canChangeAni; ++i) frames(1);
        frames(1);
        recordEvents();
        return *hero;
    }

    // Holds the hero where it is: strikes and lunges no longer push it away.
    void pinHero() { hero->rib()->setKinematic(true); }

    // An enemy of the kind from the template list, initialised for `lv`, past its appear delay.
    template <class T = EnemyControl>
    T& spawnEnemy(EnemyType type, Vec2 at, int lv = 1, bool mini = false, bool wait = true) {
        const Template* t = prefab->GetEnemy(type, mini);
        EXPECT_NE(t, nullptr);
        Object& o = world.pool().spawn(*t, at);
        T* e = o.getComponent<T>();
        e->Init(lv, type, 0, 0, mini);
        if (wait) seconds(0.65f);
        return *e;
    }

    // A hit record from the hero (or nobody) with `damage`.
    DamageAttack hit(float damage) const {
        DamageAttack d;
        d.damage = damage;
        d.canHurt = true;
        if (hero) d.characterController = Ref<BaseCharacterController>(hero);
        return d;
    }

    // Records the animations the enemy's figure starts (from now on, in `started`).
    std::vector<std::string>& watch(EnemyControl& e) {
        started.clear();
        e.ani()->listen(e, AnimationEventType::Start,
                        [this](const AnimationNotification& n) { started.push_back(n.entry->animationName()); });
        return started;
    }
    bool saw(const std::string& anim) const { return std::find(started.begin(), started.end(), anim) != started.end(); }
    float distanceX(EnemyControl& e) const {
        return std::fabs(e.transform().position().x - hero->transform().position().x);
    }

    World& stepped() override { return world; }
    size_t spawned(const Template& t) { return world.pool().spawnedCount(t); }

    GameGlobals globals;  // before the world: it outlives it
    World world;
    Ref<TestEnemyLevel> level;
    Ref<EnemyPrefab> prefab;
    Template heroTemplate;
    Ref<TestHero> hero;
    std::vector<EventID> events;
    std::vector<Ref<Object>> gone;
    float expGained = 0;
    std::vector<std::string> started;  // see watch
};

}  // namespace fb::test
