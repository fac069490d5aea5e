// The whole gameplay scene with the autopilot at the controls.
#include "LevelFixture.h"
#include "core/save/MyUtils.h"
#include "data/hero/HeroSave.h"
#include "enemies/control/EnemyControl.h"
#include "level/autopilot/Autopilot.h"
#include "level/scene/LevelLaunch.h"

namespace fb::test {

class AutopilotRun : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        levelLaunch().autopilot = true;
        world.registerScene(kSceneMenu, [](World&) {});
        map = &world.createObject("MapControl").addComponent<MapControl>();
        world.createObject("DataControl").addComponent<DataControl>();
    }
    void TearDown() override {
        levelLaunch() = {};
        LevelWorld::TearDown();
    }
    // Plays until `done` holds, the hero is beaten, or `limit` seconds of game time pass.
    template <class Done>
    GameState play(float limit, Done done) {
        buildGamePlayScene(world);
        const long maxFrames = static_cast<long>(limit / kFrame);
        for (long i = 0; i < maxFrames; ++i) {
            frames(1);
            GameState s = GameManager::Ins()->gameState;
            if (done() || s == GameState::gameover) break;
        }
        return GameManager::Ins()->gameState;
    }
    std::string where() const {
        SpawnManager* s = SpawnManager::Ins();
        return "wave " + std::to_string(s->currentWave) + " of " + std::to_string(s->levelSelected.listTurn.size()) +
               ", enemies left " + std::to_string(s->countEnemy) + ", time " + std::to_string(world.time().time);
    }
};

TEST_F(AutopilotRun, WinsTheFirstLevel) {
    map->stage = 0;
    map->level = 0;
    GameState s = play(240, [] { return GameManager::Ins()->gameState == GameState::win; });
    EXPECT_EQ(s, GameState::win) << where();
}

// Boss 1 comes from the prewarmed pool: it must still finish its death, split, and let
// its wave end.
TEST_F(AutopilotRun, StrongHeroBeatsTheFirstBoss) {
    HeroInfo2 strong;
    strong.isUnlock = true;
    strong.currentLevel = 60;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", strong, false, kSentinelPassword));
    map->stage = 0;
    map->level = 9;
    GameState s = play(400, [] { return GameManager::Ins()->gameState == GameState::win; });
    EXPECT_EQ(s, GameState::win) << where();
}

// Survival starts at the first tier whatever the hero's level, so a hero of some
// experience (level 10, as a player reaching survival would have) is the fair test.
TEST_F(AutopilotRun, SurvivalReachesWaveThree) {
    if (const char* seed = getenv("FB_SEED")) Random::global().setSeed(std::stoull(seed));
    HeroInfo2 seasoned;
    seasoned.isUnlock = true;
    seasoned.currentLevel = 10;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", seasoned, false, kSentinelPassword));
    map->modeGame = ModeGame::Servival;
    GameState s = play(600, [] { return currentWave() >= 3; });
    EXPECT_EQ(s, GameState::playing) << where();
    EXPECT_GE(currentWave(), 3) << where();
}


// A new player's level: the novice (late, missing presses) wins it with a level-1 hero.
TEST_F(AutopilotRun, TheNoviceWinsTheFirstLevelWithALevelOneHero) {
    levelLaunch().novice = true;
    map->stage = 0;
    map->level = 0;
    GameState s = play(240, [] { return GameManager::Ins()->gameState == GameState::win; });
    EXPECT_EQ(s, GameState::win) << where();
    EXPECT_EQ(PlayerControl::Main()->level, 1);
}

class AutopilotMoves : public AutopilotRun {
protected:
    // The scene with the autopilot (of `profile`), the hero in the arena and the first
    // wave's enemies out.
    void start(AutopilotProfile profile) {
        map->stage = 0;
        map->level = 0;
        play(10, [] { return PlayerControl::Main() && PlayerControl::Main()->canChangeAni; });
        for (Object* o : world.roots())
            if (auto* a = o->getComponent<Autopilot>()) a->profile = profile;
        hero().hp = hero().currentHP = 1e9f;
        hero().object().transform().setPosition({ArenaLayout::kMiddleZone, -1.7f});
        for (int i = 0; i < 600 && !enemy(); ++i) frames(1);
        ASSERT_NE(enemy(), nullptr);
        enemy()->hp = enemy()->currentHP = 1e9f;
    }
    PlayerControl& hero() { return *PlayerControl::Main(); }
    EnemyControl* enemy() {
        for (Object* o : world.roots())
            if (auto* e = o->getComponent<EnemyControl>(); e && o->activeInHierarchy() && !e->isDead) return e;
        return nullptr;
    }
};

// Holds an object at a point after everything moved it, so the next frame sees it there.
class Pin : public Component {
public:
    Vec2 at;
    void onLateUpdate() override { object().transform().setPosition(at); }
};

// The stall at the left wall (level 1, wave 3): an enemy stacked on the hero's own spot
// behind it, nearer than the walk's dead zone, got no press at all and the hero stood
// facing the wall until it died. The autopilot turns round on the spot and strikes.
TEST_F(AutopilotMoves, AnEnemyOnTheHerosSpotBehindItIsFacedAndStruck) {
    start(AutopilotProfile::expert());
    const float y = hero().object().transform().position().y;
    const Vec2 at{-4.0f, y};
    hero().object().addComponent<Pin>().at = at;
    enemy()->object().addComponent<Pin>().at = at + Vec2{0.1f, 1.2f};  // on the hero's shoulders
    frames(3);                   // both in place
    hero().FlipCharacter(true);  // facing away
    bool struck = false;
    for (int i = 0; i < 120 && !struck; ++i) {
        frames(1);
        struck = hero().isAttacking && !hero().object().transform().flipped();
    }
    EXPECT_TRUE(struck);
}

// An enemy behind the hero and closer than the autopilot's walking dead zone (one
// standing on the hero's head): the autopilot turns the hero to it rather than waiting
// there for good.
TEST_F(AutopilotRun, TurnsToAnEnemyRightBehindTheHero) {
    struct Foe : BaseCharacterController {};
    map->stage = 0;
    map->level = 0;
    buildGamePlayScene(world);
    for (int i = 0; i < 600 && !(PlayerControl::Main() && GameManager::Ins()->gameState == GameState::playing); ++i)
        frames(1);
    Ref<PlayerControl> hero(PlayerControl::Main());
    ASSERT_TRUE(hero);
    hero->FlipCharacter(false);
    Object& foe = world.createObject("Foe");
    foe.setLayer(Layers::nameToLayer("Enemy"));
    foe.addComponent<Rigidbody2D>(BodyType::Kinematic);
    foe.addComponent<BoxCollider2D>(Vec2{0.6f, 1.6f}, Vec2{0, 0.8f});
    foe.addComponent<Foe>().hp = 100;
    foe.transform().setLocalPosition(hero->transform().position() + Vec2{-0.1f, 1.8f});
    bool turned = false;
    for (int i = 0; i < 30 && !turned; ++i) {
        frames(1);
        foe.transform().setLocalPosition(hero->transform().position() + Vec2{-0.1f, 1.8f});
        turned = hero->isFlipChar;
    }
    EXPECT_TRUE(turned);
}

// The expert presses in the frame it sees an enemy in reach; the novice a reaction time
// later.
class AutopilotReaction : public AutopilotMoves, public ::testing::WithParamInterface<AutopilotProfile> {};

TEST_P(AutopilotReaction, PressesAttackAReactionTimeAfterAnEnemyComesInReach) {
    const AutopilotProfile p = GetParam();
    start(p);
    // Out of reach for a while, then in reach in front.
    const float y = hero().object().transform().position().y;
    for (int i = 0; i < 60; ++i) {
        hero().object().transform().setPosition({-4, y});
        hero().FlipCharacter(false);
        enemy()->object().transform().setPosition({8, y});
        frames(1);
    }
    ASSERT_FALSE(Input::global().buttonHeld(buttons::Attack));
    int pressedAt = -1;
    for (int i = 0; i < 60 && pressedAt < 0; ++i) {
        hero().object().transform().setPosition({-4, y});
        enemy()->object().transform().setPosition({-3, y});
        frames(1);
        if (Input::global().buttonHeld(buttons::Attack)) pressedAt = i;
    }
    ASSERT_GE(pressedAt, 0);
    EXPECT_NEAR(pressedAt * kFrame, p.reaction, 1.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Profiles, AutopilotReaction,
                         ::testing::Values(AutopilotProfile::expert(), AutopilotProfile::novice()),
                         [](const auto& info) { return info.param.reaction > 0 ? std::string("novice") : std::string("expert"); });

}  // namespace fb::test
