// A headless level for hero tests: a real world with physics and the game's layer
// table, ground tagged "Land", the game manager, the data hub over the shipped tables,
// a recording level HUD, the input panel, the hero built from the Player1 skeleton, and
// a dummy enemy that records what hits it and can strike back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "combat/damage/DamageController.h"
#include "core/flow/GameManager.h"
#include "data/hero/DataControl.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/rig/HeroRig.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Physics.h"
#include "platform/store/Preferences.h"

#include "support/GameGlobals.h"
#include "support/WorldFixture.h"

namespace fb::test {

// Stands in for a kit: chains the combo at the call event and ends skills when their
// animation completes, the way every kit does.
class TestKit : public PlayerControl {
public:
    std::vector<std::string> started;  // animations started, in order

    // The Player1 template's values (docs/player1.md).
    TestKit() {
        aniSkill = {{0, {"skill1"}}, {1, {"skill2", "skill2_end"}}, {2, {"skill3"}}, {3, {"skill4"}},
                    {4, {"skill5", "skill5_end"}}};
        skinPlayer = {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"};
    }
    void setReflect(bool r) { isReflect = r; }
    void initAttack(int i) { InitAttack(i); }

protected:
    void State_Start(const TrackEntry& e) override { started.push_back(e.animationName()); }
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override {
        if (e.name != eventCall) return;
        const std::string& n = entry.animationName();
        auto next = [&](int k) {
            SetAnimation(atk[k]);
            isAttacking = true;
        };
        if (n == atk[0] && countAttack > 1) next(1);
        else if (n == atk[1] && countAttack > 2) next(2);
        else if (n == atk[2] && countAttack > 3) next(3);
        else if (n == atk[3] && countAttack == 5) next(4);
    }
    void State_Complete(const TrackEntry& e) override {
        PlayerControl::State_Complete(e);
        for (const SkillTypeToString& s : aniSkill)
            if (e.animationName() == s.nameSkill[0] && !isSkillLoop_) {
                isAttacking = isSkill = false;
                canFlip = isCantMoveAttack = true;
            }
    }
};

// The level's HUD and flow, recording what the hero asks of it.
class TestLevel : public HeroLevel {
public:
    float hpBar = -1;
    std::vector<float> numbers;
    int blood = 0, revives = 0, gameOvers = 0, loadings = 0, stunTexts = 0, slowmo = 0;
    bool rewardLoaded = false;
    int enemies = 0;  // living enemies the level counts
    std::vector<std::pair<float, float>> expShown;

    int countEnemy() const override { return enemies; }

    void UpdateHpBar(float f) override { hpBar = f; }
    void EffectLoseHp(float v, Vec2, bool, bool) override { numbers.push_back(v); }
    void ShowBlood(float) override { ++blood; }
    void ShowStunText(Vec2) override { ++stunTexts; }
    void DoSlowmotion(float) override { ++slowmo; }
    bool IsRewardLoaded() const override { return rewardLoaded; }
    void OpenRevive() override { ++revives; }
    void OpenGameOver() override { ++gameOvers; }
    void ShowLoading() override { ++loadings; }
    void UpdateExp(float e, float n) override { expShown.emplace_back(e, n); }
};

// An enemy stand-in: records the hits it takes and strikes through its own hitbox.
class Dummy : public BaseCharacterController {
public:
    std::vector<DamageAttack> taken;
    void onTriggerBegin(Collider& other) override {
        if (!other.object().compareTag("AttackPlayer")) return;
        if (auto* src = other.object().getComponent<DamageControllerBase>()) {
            taken.push_back(src->GetDamage());
            BaseCharacterController::TakeDamage(taken.back());
        }
    }
    // Like an enemy, it names itself in its records.
    DamageAttack GetDamageAttack(float bonus) override {
        DamageAttack d = BaseCharacterController::GetDamageAttack(bonus);
        d.characterController = Ref<BaseCharacterController>(this);
        return d;
    }
    void TakeDamage(const DamageAttack& d) override {
        taken.push_back(d);
        BaseCharacterController::TakeDamage(d);
    }
};

// The moves of a hero's scenario run, in frames: run right, turn left, turn back, jump
// with an air attack, dash.
inline constexpr const char* kRunTurnJumpDash = R"(
    0    button down MoveRight
    36   button up MoveRight
    37   button down MoveLeft
    49   button up MoveLeft
    50   button down MoveRight
    53   button up MoveRight
    60   button down Jump
    61   button up Jump
    72   button down Attack
    76   button up Attack
    150  button down Dash
    151  button up Dash
)";

class HeroWorld : public WorldFixture {
protected:
    void SetUp() override {
        globals.begin(7);

        world.createObject("GameManager").addComponent<GameManager>();
        data = &world.createObject("DataControl").addComponent<DataControl>();
        level = &world.createObject("Level").addComponent<TestLevel>();
        Object& panelObject = world.createObject("InputControl");
        panel = &panelObject.addComponent<InputControl>();
        const char* names[4] = {"Skill1", "Skill2", "Skill3", "Skill4"};
        for (int i = 0; i < 4; ++i)
            panel->btnSkills[i] = Ref<ButtonCooldown>(&world.createObject(names[i], &panelObject).addComponent<ButtonCooldown>());
        panel->btnDash = Ref<ButtonCooldown>(&world.createObject("Dash", &panelObject).addComponent<ButtonCooldown>());
        for (auto& img : panel->imgSkill) img = Ref<UiImage>(&world.createObject("booster", &panelObject).addComponent<UiImage>());

        Object& ground = world.createObject("Ground");
        ground.setTag("Land");
        ground.setLayer(Layers::nameToLayer("Land"));
        ground.transform().setLocalPosition({0, -1});
        ground.addComponent<BoxCollider2D>(Vec2{40, 2});
    }
    void TearDown() override {
        globals.end();
    }

    // Spawns the hero (stats loaded from the hero file) and lets it appear.
    TestKit& spawnHero(bool load = true, Vec2 at = {0, 0}) {
        heroTemplate = Template{"Player1", [](Object& o) {
                                    auto& kit = o.addComponent<TestKit>();
                                    buildHero(o, kit, HeroRig{"skeletons/player1"});
                                }};
        Object& o = world.pool().spawn(heroTemplate, at);
        hero = o.getComponent<TestKit>();
        if (load) hero->LoadDataHero();
        hero->StartAppear();
        for (int i = 0; i < 200 && !hero->canChangeAni; ++i) frames(1);  // the appearance
        frames(1);
        return *hero;
    }

    // A dummy enemy at `at` with a hitbox of its own (inactive until `strike`).
    Dummy& spawnDummy(Vec2 at, float damage = 100) {
        Object& o = world.createObject("Dummy");
        o.setTag("Enemy");
        o.setLayer(Layers::nameToLayer("Enemy"));
        o.transform().setLocalPosition(at);
        o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        o.addComponent<BoxCollider2D>(Vec2{0.8f, 1.8f}, Vec2{0, 0.9f}).setTrigger(true);
        auto& d = o.addComponent<Dummy>();
        d.typeCharacter = TypeCharacter::Enemy;
        d.hp = 1e6f;
        d.attack = damage;
        Object& h = world.createObject("EnemyHitbox", &o);
        h.setTag("AttackEnemy");
        h.setLayer(Layers::nameToLayer("EnemyAttack"));
        h.addComponent<BoxCollider2D>(Vec2{3, 2}, Vec2{0, 1}).setTrigger(true);
        auto& src = h.addComponent<DamageController>();
        src.typeChar = TypeCharacter::Enemy;
        src.characterController = Ref<BaseCharacterController>(&d);
        h.setActive(false);
        return d;
    }
    // Opens the dummy's hitbox for one physics step, then closes it.
    void strike(Dummy& d) {
        Object* h = d.object().findChild("EnemyHitbox");
        h->setActive(true);
        frames(3);
        h->setActive(false);
    }

    // The end of a scenario run: a hit of 50 from `foe` that bleeds, then a lethal one,
    // which leads straight to the game-over screen (no video is ready).
    void expectHitThenDeathToGameOver(PlayerControl& h, Dummy& foe) {
        const float before = h.currentHP;
        strike(foe);
        EXPECT_FLOAT_EQ(before - h.currentHP, 50);
        EXPECT_GT(level->blood, 0);
        foe.attack = 1e7f;
        strike(foe);
        EXPECT_TRUE(h.isDead);
        EXPECT_EQ(state(), GameState::gameover);
        seconds(3.2f);
        EXPECT_EQ(level->gameOvers, 1);
    }

    World& stepped() override { return world; }
    // The input script (if any) plays first in every frame.
    void feed(Input& in) override {
        if (script) script->feed(in, frameNo, frameNo * kFrame);
    }
    // Plays `text` as the input script from the next frame, which counts as frame 0.
    void play(const std::string& text) {
        std::vector<ScriptError> errors;
        script.emplace(InputScript::parse(text, errors));
        frameNo = 0;
        ASSERT_TRUE(errors.empty()) << errors.front().format();
    }
    GameState state() const { return GameManager::Ins()->gameState; }

    GameGlobals globals;  // before the world: it outlives it
    World world;
    Ref<DataControl> data;
    Ref<TestLevel> level;
    Ref<InputControl> panel;
    Template heroTemplate;
    Ref<TestKit> hero;
    std::optional<ScriptPlayer> script;
};

}  // namespace fb::test
