// The whole gameplay scene with the autopilot at the controls.
#include "LevelFixture.h"
#include "core/save/MyUtils.h"
#include "data/hero/HeroSave.h"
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

}  // namespace fb::test
