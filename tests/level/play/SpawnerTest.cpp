// Waves of one and two parts, counting, restarts, bosses, the win and survival.
#include "LevelFixture.h"

namespace fb::test {

namespace {
// Plays hand-made levels through the spawner and follows them by countEnemy and currentWave. A
// test puts in its waves, calls enterArena() to set the first one going, waits out the banner and
// the spawning, then kills enemies to move on. Deaths drive the progress: they bring in the second
// part of a wave, open the next wave or win the level. Most levels end in a spare one-enemy wave,
// so that finishing the wave under test shows as a higher currentWave and not as a win.
LevelInfo levelOf(std::vector<TurnInfo> waves) {
    LevelInfo l;
    l.listTurn = std::move(waves);
    return l;
}
}  // namespace

// Builds the level but does not start it, so a test can still choose the mode or the waves before
// the first frame.
class Spawner : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        buildSpawnerLevel();
    }
};

TEST_F(Spawner, SinglePartWaveAdvancesOnTheLastDeathOnly) {
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 3), group(EnemyType::enemy1, 2)}),
                       waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.5f);
    EXPECT_EQ(spawner->countEnemy, 5);
    EXPECT_EQ(liveEnemies().size(), 5u);
    kill(4);
    EXPECT_EQ(spawner->currentWave, 0);
    EXPECT_EQ(spawner->countEnemy, 1);
    kill(1);
    EXPECT_EQ(spawner->currentWave, 1);
    // The next wave is already current, but its enemies come only after its banner, so the count
    // is 0 at this moment.
    EXPECT_EQ(spawner->countEnemy, 0);
}

TEST_F(Spawner, TwoPartWaveSpawnsTheRestAfterStepPercentDeaths) {
    // The 4 and 3 work as numbers of enemies: 4 of the 8 come first, and the third death calls in
    // the other 4.
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 3), group(EnemyType::enemy1, 5)}, 4, 3),
                       waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.5f);
    ASSERT_EQ(spawner->listCountRandomEnemy.size(), 2u);
    // The split between the two groups is random, so only the sum of 4 can be checked.
    const int n0 = spawner->listCountRandomEnemy[0];
    EXPECT_EQ(n0 + spawner->listCountRandomEnemy[1], 4);
    EXPECT_EQ(spawner->countEnemy, 4);
    // The flag is false while the first part is being fought and turns true once the second part
    // has started.
    EXPECT_FALSE(spawner->isFirstPart);
    kill(2);
    frames(2);
    EXPECT_EQ(liveEnemies().size(), 2u);
    kill(1);  // the third death starts the second part: 3 - n0 and 5 - n1
    seconds(0.5f);
    EXPECT_TRUE(spawner->isFirstPart);
    // One survivor of the first part plus (3 - n0) + (5 - n1) = 8 - 4 = 4 new enemies.
    EXPECT_EQ(spawner->countEnemy, 1 + 4);
    kill(4);
    EXPECT_EQ(spawner->currentWave, 0);
    kill(1);
    EXPECT_EQ(spawner->currentWave, 1);
}

// The first part already used every count, so the second part has nothing to spawn.
// The wave ends with the last living enemy, never before and never stuck.
TEST_F(Spawner, TwoPartWaveWhoseFirstPartUsedEverything) {
    struct Case {
        float step;
        int killsBeforeEnd;
    } cases[] = {{2, 3}, {4, 3}};
    frames(1);  // the spawner starts (loading the level file) before the cases put in their level
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        spawner->CleanMap();
        spawner->ReStartMap(HeroType::Player1);
        // The spawner is already running, so the level is swapped in directly, after the restart
        // and before enterArena() starts its first wave.
        spawner->levelSelected = levelOf({waveOf({group(EnemyType::enemy1, 4)}, 4, c.step),
                                          waveOf({group(EnemyType::enemy1, 1)})});
        seconds(3);
        enterArena();
        seconds(1.5f);
        EXPECT_EQ(spawner->countEnemy, 4);
        for (int i = 0; i < c.killsBeforeEnd; ++i) {
            kill();
            seconds(0.2f);
            EXPECT_EQ(spawner->currentWave, 0);
            EXPECT_GE(spawner->countEnemy, 0);
        }
        EXPECT_EQ(spawner->countEnemy, 1);
        kill();
        seconds(0.2f);
        EXPECT_EQ(spawner->currentWave, 1);
        EXPECT_EQ(spawner->countEnemy, 0);
    }
}

TEST_F(Spawner, MissingTemplatesAreSkippedWithoutHoldingTheWave) {
    startWith(levelOf({waveOf({group(EnemyType::enemy3, 3), group(EnemyType::enemy1, 2)}),
                       waveOf({group(EnemyType::enemy4, 2)}), waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.5f);
    // The three enemy3 have no template and are not counted; counting them would leave the wave
    // waiting for deaths that cannot come.
    EXPECT_EQ(spawner->countEnemy, 2);
    kill(2);
    EXPECT_EQ(spawner->currentWave, 1);
    seconds(2.5f);  // wave 1 has nothing to spawn: it ends by itself
    EXPECT_EQ(spawner->currentWave, 2);
    seconds(3.5f);  // the final-wave banner, then its enemy
    EXPECT_EQ(spawner->countEnemy, 1);
    kill();
    // The state changes with the last death itself; the win panel follows later, hence the wait
    // before hud->win is read.
    EXPECT_EQ(state(), GameState::win);
    seconds(4);
    EXPECT_TRUE(hud->win);
    EXPECT_NE(std::find(hud->shown.begin(), hud->shown.end(), "final"), hud->shown.end());
}

TEST_F(Spawner, StrayDeathsNeverDriveTheCountBelowZero) {
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 1)}), waveOf({group(EnemyType::enemy1, 1)})}));
    // Posts the event a death would raise, with no enemy alive.
    EventDispatcher::Instance().PostEvent(EventID::SpawnWave);
    EXPECT_EQ(spawner->countEnemy, 0);
    enterArena();
    seconds(1.5f);
    kill();
    // Wave 1 is current but its enemy has not come yet. The extra event must neither take the
    // count to -1 nor end that wave.
    EventDispatcher::Instance().PostEvent(EventID::SpawnWave);
    EXPECT_EQ(spawner->countEnemy, 0);
    EXPECT_EQ(spawner->currentWave, 1);
}

TEST_F(Spawner, EnemyLevelsFallBackToTheGroupLevel) {
    // An empty level list makes the enemy use the group's own level, 7; the other group lists 3
    // for its enemy.
    EnemyInfo bare = group(EnemyType::enemy1, 1, {});
    bare.level = 7;
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 1, {3}), bare}), waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.5f);
    std::vector<int> levels;
    for (Object* o : liveEnemies()) levels.push_back(o->getComponent<FakeEnemy>()->level);
    // Sorted because the order of the living enemies is not part of the check.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<int>{3, 7}));
}

TEST_F(Spawner, EnemiesSpawnAlternatelyInsideTheArena) {
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 6)}), waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.5f);
    const float heroX = spawner->playerControl()->object().transform().position().x;
    int left = 0, right = 0;
    for (Object* o : liveEnemies()) {
        float x = o->transform().position().x;
        EXPECT_GT(x, ArenaLayout::kLeftWall);
        EXPECT_LT(x, ArenaLayout::kRightWall);
        (x < heroX ? left : right)++;
    }
    // Six enemies on alternating sides of the hero give exactly three each.
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
}

TEST_F(Spawner, BossAppearsAtTheOriginAfterTheWarningAndOnlyOnce) {
    startWith(levelOf({waveOf({group(EnemyType::boss1, 1)}), waveOf({group(EnemyType::boss1, 1)}),
                       waveOf({group(EnemyType::enemy1, 1)})}));
    enterArena();
    seconds(1.1f);  // banner: the boss spawn begins
    // The boss counts from the start of its warning, though it appears only between 4.8 s and 5.2
    // s. Without that the wave would look empty and could end early.
    EXPECT_EQ(spawner->countEnemy, 1);
    EXPECT_TRUE(hud->warning);
    seconds(3.7f);
    EXPECT_TRUE(liveEnemies().empty());
    seconds(0.4f);
    ASSERT_EQ(liveEnemies().size(), 1u);
    EXPECT_NEAR(liveEnemies()[0]->transform().position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(hud->warning);
    kill();
    EXPECT_EQ(spawner->currentWave, 1);
    seconds(2.5f);  // the second boss group is ignored and holds nothing open
    EXPECT_EQ(spawner->currentWave, 2);
    // The last wave's single enemy may or may not be out yet, so both 0 and 1 are accepted.
    EXPECT_TRUE(liveEnemies().size() <= 1u);
}

// A restart in place during the wave banner, a spawn or a boss warning starts the waves again.
TEST_F(Spawner, RestartDuringBannerSpawnOrWarningStartsTheWavesAgain) {
    struct Case {
        const char* name;
        EnemyType kind;
        int count;
        float cutAfter;
    } cases[] = {{"banner", EnemyType::enemy1, 3, 0.3f}, {"spawn", EnemyType::enemy1, 12, 1.2f},
                 {"warning", EnemyType::boss1, 1, 2.0f}};
    LevelInfo level = levelOf({waveOf({group(EnemyType::enemy1, 3)}), waveOf({group(EnemyType::enemy1, 1)})});
    startWith(level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawner->levelSelected = levelOf({waveOf({group(c.kind, c.count)}), waveOf({group(EnemyType::enemy1, 1)})});
        enterArena();
        seconds(c.cutAfter);
        spawner->CleanMap();
        spawner->ReStartMap(HeroType::Player1);
        EXPECT_EQ(spawner->countEnemy, 0);
        seconds(3);
        ASSERT_EQ(state(), GameState::playing);
        spawner->levelSelected = level;
        enterArena();
        seconds(1.5f);
        // Exactly 3: a spawn left over from the interrupted run would raise the count.
        EXPECT_EQ(spawner->countEnemy, 3);
        kill(3);
        EXPECT_EQ(spawner->currentWave, 1);
        // Wave 1 is current by now, so another restart brings the next case back to the first
        // wave.
        spawner->CleanMap();
        spawner->ReStartMap(HeroType::Player1);
        seconds(3);
    }
}

TEST_F(Spawner, CampaignCoinsStopPastTheCap) {
    startWith(levelOf({waveOf({group(EnemyType::enemy1, 1)})}));
    spawner->maxCoinEnemy = 50;
    DropSource d;
    d.isBoss = true;
    for (int i = 0; i < 200; ++i) spawner->ThrowCoinInMap(d);
    EXPECT_GT(spawner->currentCoinEnemy, 50);
    // The throw that crosses the cap still counts, so the total may end a little above 50, but 200
    // throws must not take it past 70.
    EXPECT_LE(spawner->currentCoinEnemy, 70);
}

TEST_F(Spawner, SurvivalChainsLevelsWithRisingWaveNumbers) {
    // Set before the first frame, because the spawner picks its survival level when it starts.
    map->modeGame = ModeGame::Servival;
    frames(1);
    EXPECT_EQ(spawner->currentMapServival, 1);
    const int firstPick = spawner->randomOldMap;
    EXPECT_GE(firstPick, 1);
    EXPECT_LE(firstPick, 10);
    // Replaces the picked level with one small wave, so two kills finish it.
    spawner->levelSelected = levelOf({waveOf({group(EnemyType::enemy1, 2)})});
    seconds(3);
    enterArena();
    seconds(2.5f);  // the first banner, then the wave
    EXPECT_EQ(spawner->countEnemy, 2);
    kill(2);
    EXPECT_EQ(spawner->currentMapServival, 2);
    EXPECT_NE(spawner->randomOldMap, firstPick);
    // currentWave starts again at 0 with each chained level, while the number from currentWave()
    // goes on to 2.
    EXPECT_EQ(spawner->currentWave, 0);
    EXPECT_EQ(currentWave(), 2);
    seconds(4.5f);
    EXPECT_NE(std::find(hud->shown.begin(), hud->shown.end(), "clear"), hud->shown.end());
    EXPECT_NE(std::find(hud->shown.begin(), hud->shown.end(), "wave 2"), hud->shown.end());
}

// Leaves the level unbuilt in SetUp(), so the test can spoil the password before the spawner first
// runs.
class MissingLevel : public LevelWorld {};

TEST_F(MissingLevel, EndsTheLevelWithAMessageAndAWayBack) {
    // An empty menu scene is enough: the test only asks whether its loading has been requested.
    world.registerScene(kSceneMenu, [](World&) {});
    buildSpawnerLevel();
    spawner->password = "not the password";  // every level file then fails to read
    map->stage = 0;
    map->level = 0;
    frames(2);
    EXPECT_FALSE(spawner->levelError.empty());
    EXPECT_EQ(hud->error, spawner->levelError);
    EXPECT_EQ(spawner->playerControl(), nullptr);
    // Opens a new input frame before the key press, so that the step below sees Escape as just
    // pressed.
    Input::global().beginFrame();
    Input::global().pressKey(Key::Escape);
    world.step(kFrame);
    EXPECT_TRUE(world.sceneLoadPending());
}

}  // namespace fb::test
