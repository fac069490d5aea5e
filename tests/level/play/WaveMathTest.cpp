/*
 * Checks the arithmetic behind the waves on plain data, without a world or a spawner: how the
 * first part of a wave is shared among its groups, which survival tier a wave number falls in, and
 * which level is drawn from that tier. The random generators have fixed seeds, so each run repeats
 * the same draws.
 */
#include <gtest/gtest.h>

#include "level/spawner/WaveMath.h"

namespace fb {

namespace {
TurnInfo twoGroups(int a, int b, float start) {
    TurnInfo t;
    t.listEnemy.resize(2);
    t.listEnemy[0].count = a;
    t.listEnemy[1].count = b;
    t.StartPercent = start;
    t.StepPercent = 3;
    return t;
}
}  // namespace

TEST(WaveMath, FirstPartOfTwoGroupsSpendsStartPercent) {
    Random rng(5);
    for (int i = 0; i < 200; ++i) {
        auto n = splitFirstPart(twoGroups(3, 5, 4.7f), rng);
        ASSERT_EQ(n.size(), 2u);
        EXPECT_GE(n[0], 0);
        EXPECT_LE(n[0], 3);
        // 4.7 is cut down to 4. The first group draws 0 to 3 and the second takes the rest, 1 to
        // 4.
        EXPECT_EQ(n[0] + n[1], 4);
    }
}

TEST(WaveMath, SingleGroupIsLimitedByItsCountAndLastGroupIsNot) {
    Random rng(1);
    TurnInfo one;
    one.listEnemy.resize(1);
    one.listEnemy[0].count = 2;
    one.StartPercent = 5;
    EXPECT_EQ(splitFirstPart(one, rng), std::vector<int>{2});
    // The last group takes the rest even past its own count.
    auto n = splitFirstPart(twoGroups(0, 1, 4), rng);
    EXPECT_EQ(n, (std::vector<int>{0, 4}));
}

TEST(WaveMath, SurvivalTiers) {
    struct Case {
        int wave, damage, gold, first, last;
    } cases[] = {{1, 0, 55, 1, 10},   {5, 0, 55, 1, 10},    {6, 5, 30, 21, 35},  {20, 10, 25, 40, 55},
                 {21, 15, 20, 65, 80}, {40, 15, 20, 65, 80}, {41, 20, 15, 81, 100}, {2147483647, 20, 15, 81, 100}};
    for (const Case& c : cases) {
        SurvivalTier t = survivalTier(c.wave);
        EXPECT_EQ(t.ratioDamage, c.damage) << c.wave;
        EXPECT_EQ(t.dropGold, c.gold) << c.wave;
        EXPECT_EQ(t.firstLevel, c.first) << c.wave;
        EXPECT_EQ(t.lastLevel, c.last) << c.wave;
    }
}

TEST(WaveMath, SurvivalDrawNeverRepeatsAndSkipsMultiplesOfTen) {
    Random rng(9);
    for (int wave : {1, 8, 15, 30, 60}) {
        SurvivalTier tier = survivalTier(wave);
        // No level has number 0, so the first draw is not restricted.
        int previous = 0;
        for (int i = 0; i < 300; ++i) {
            int file = 0;
            int drawn = drawSurvivalLevel(tier, previous, file, rng);
            EXPECT_NE(drawn, previous);
            EXPECT_GE(drawn, tier.firstLevel);
            EXPECT_LE(drawn, tier.lastLevel);
            EXPECT_NE(file % 10, 0) << file;
            // A drawn 30, for example, reads file 29.
            EXPECT_EQ(file, drawn % 10 == 0 ? drawn - 1 : drawn);
            previous = drawn;
        }
    }
}

}  // namespace fb
