// Arenas closing once, the level edges, the camera's shake rules and offset moves.
#include "LevelFixture.h"
#include "enemies/control/EnemyControl.h"
#include "level/arena/BoundDestroy.h"
#include "level/scene/LevelBridges.h"

namespace fb::test {

class Arena : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        buildSpawnerLevel();
        LevelInfo level;
        level.listTurn = {waveOf({group(EnemyType::enemy1, 2)}), waveOf({group(EnemyType::enemy1, 1)})};
        startWith(level);
    }
    void TearDown() override {
        BoundDestroy::leaveLevel = {};
        LevelWorld::TearDown();
    }
    int wavesStarted() const { return static_cast<int>(std::count(hud->shown.begin(), hud->shown.end(), "wave 1")); }
};

TEST_F(Arena, OpensWithTheLeftWallAndClosesOnceWhenEntered) {
    EXPECT_TRUE(arena->checkLeft->activeSelf());
    EXPECT_FALSE(arena->checkRight->activeSelf());
    EXPECT_TRUE(arena->checkMid->activeSelf());
    EXPECT_TRUE(hud->direction);
    enterArena();
    EXPECT_TRUE(arena->checkRight->activeSelf());
    EXPECT_FALSE(arena->checkMid->activeSelf());
    EXPECT_FALSE(hud->direction);
    PlayerControl* hero = spawner->playerControl();
    hero->object().transform().setPosition({5, -1.7f});
    frames(3);
    enterArena();
    seconds(1.5f);
    EXPECT_EQ(wavesStarted(), 1);
    EXPECT_EQ(spawner->countEnemy, 2);
}

TEST_F(Arena, BoundsCountEnemiesOutOnceAndNeverRecycleTheHero) {
    int counted = 0;
    BoundDestroy::leaveLevel = [&counted](Object& o) {
        if (!o.getComponent<FakeEnemy>()) return false;
        ++counted;
        EventDispatcher::Instance().PostEvent(EventID::SpawnWave);
        return true;
    };
    Object& edge = world.createObject("BoundRight");
    edge.transform().setPosition({40, 0});
    edge.addComponent<BoxCollider2D>(Vec2{2, 60}).setTrigger(true);
    edge.addComponent<BoundDestroy>().heroReturn = {-2.81f, -1.7f};

    // An enemy body crossing the edge.
    Template body{"body", [](Object& o) {
                      o.setLayer(12);
                      o.addComponent<Rigidbody2D>(BodyType::Kinematic);
                      o.addComponent<BoxCollider2D>(Vec2{0.8f, 1.8f});
                      o.addComponent<FakeEnemy>();
                  }};
    spawner->enemies.getEnemy = [&body](EnemyType, bool) { return &body; };
    enterArena();
    seconds(1.5f);
    ASSERT_EQ(spawner->countEnemy, 2);
    Object* e = liveEnemies().front();
    e->transform().setPosition({40, 0});
    frames(3);
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(e->activeInHierarchy());
    EXPECT_EQ(spawner->countEnemy, 1);

    PlayerControl* hero = spawner->playerControl();
    hero->object().transform().setPosition({40, -1.7f});
    frames(3);
    EXPECT_TRUE(hero->object().activeInHierarchy());
    EXPECT_EQ(spawner->playerControl(), hero);
    EXPECT_NEAR(hero->object().transform().position().x, -2.81f, 0.5f);
}

// Enemies move by transform, which no wall collider stops: a push or a throw past a wall of
// the closed arena ends at the wall's inner face, while an open arena holds no one in.
TEST_F(Arena, ClosedWallsHoldEnemiesInWhateverPushesThem) {
    world.createObject("LevelEnemies").addComponent<LevelEnemies>();
    Object& e = world.createObject("Enemy");
    e.addComponent<BoxCollider2D>(Vec2{0.9f, 1.8f}).setTrigger(true);
    e.addComponent<EnemyControl>();
    auto xAfter = [&](float x) {
        e.transform().setPosition({x, -1.7f});
        frames(1);
        return e.transform().position().x;
    };
    const float wallHalf = 0.3f, enemyHalf = 0.45f;
    EXPECT_FLOAT_EQ(xAfter(ArenaLayout::kRightWall + 3), ArenaLayout::kRightWall + 3);  // still open
    enterArena();
    struct Case {
        float x, expected;
    } cases[] = {
        {ArenaLayout::kRightWall + 3, ArenaLayout::kRightWall - wallHalf - enemyHalf},
        {ArenaLayout::kLeftWall - 1, ArenaLayout::kLeftWall + wallHalf + enemyHalf},
        {0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(xAfter(c.x), c.expected, 1e-4f) << "from " << c.x;
}

TEST_F(Arena, SmallShakesKeepWorkingAfterBigAndHugeOnes) {
    auto runOut = [&] {
        for (int i = 0; i < 600 && camera->isShaking(); ++i) frames(1);
        ASSERT_FALSE(camera->isShaking());
    };
    camera->BigShake();
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::huge);
    camera->SmallShake();  // refused during the big shake
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::huge);
    camera->BigShake();  // a big shake during a big shake does nothing
    EXPECT_TRUE(camera->isShaking());
    runOut();
    camera->SmallShake();
    EXPECT_TRUE(camera->isShaking());
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::small);
    camera->BigShake();  // stops the small one and starts
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::huge);
    runOut();
    camera->HugeShake();
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::big);
    runOut();
    camera->SmallShake();
    EXPECT_TRUE(camera->isShaking());
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::small);
}

// Enemies ask the level for shakes; the level's camera applies its own rules to them, and
// the level hands enemies the shared dark burst.
TEST_F(Arena, EnemiesShakeTheCameraThroughTheLevel) {
    auto& level = world.createObject("LevelEnemies").addComponent<LevelEnemies>();
    ASSERT_EQ(EnemyLevel::Ins(), &level);
    level.SmallShake();
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::small);
    level.BigShake();  // stops the small one
    EXPECT_TRUE(camera->isShaking());
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::huge);
    level.SmallShake();  // refused during the big one
    EXPECT_EQ(camera->typeShake, CameraControl::TypeShake::huge);
}

TEST_F(Arena, OffsetMoveEndsExactlyAndAllowsTheNext) {
    camera->StartMoveOffset(0, 2, 0.5f);
    camera->StartMoveOffset(5, 9, 0.5f);  // ignored: one runs
    EXPECT_TRUE(camera->isMoved);
    seconds(0.7f);
    EXPECT_FALSE(camera->isMoved);
    EXPECT_EQ(camera->rig()->offset().x, 2.0f);
    camera->StartMoveOffset(2, -1, 0.2f);
    seconds(0.4f);
    EXPECT_EQ(camera->rig()->offset().x, -1.0f);
}

}  // namespace fb::test
