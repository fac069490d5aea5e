/*
 * Pins the growth formulas of GameManager to worked numbers, so that a changed factor or rounding
 * shows up at once. The formulas are static and need no world or scene.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"

namespace fb {

// One row of the table; the shared signature, level then start value, lets a single loop call
// every formula.
struct FormulaCase {
    const char* name;
    float (*fn)(int, float);
    int level;
    float start;
    float expected;
};

TEST(Formulas, TableOfExamples) {
    // Damage grows by 8% a level: 100 * 1.08 * 1.08 = 116.64. Hp grows by 15%: 100 * 1.15 * 1.15 =
    // 132.25. The L0 rows give the start value back.
    const FormulaCase cases[] = {
        {"damage L1", GameManager::GetDamage, 1, 100, 108.0f},
        {"damage L2", GameManager::GetDamage, 2, 100, 116.64f},
        {"hp L1 carries the bonus", GameManager::GetHp, 1, 100, 115.0f},
        {"hp L2", GameManager::GetHp, 2, 100, 132.25f},
        {"crit hit", GameManager::GetCritHit, 3, 10, 16.0f},
        {"crit hit L0", GameManager::GetCritHit, 0, 10, 10.0f},
        {"crit rate", GameManager::GetCritRate, 3, 5, 8.0f},
        {"crit rate L0", GameManager::GetCritRate, 0, 5, 5.0f},
        {"enemy damage = damage", GameManager::GetDamageEnemy, 2, 100, 116.64f},
        {"enemy hp L1", GameManager::GetHpEnemy, 1, 100, 118.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.level, c.start), c.expected, 1e-3f) << c.name;
}

TEST(Formulas, SurvivalRewardIsExactAtTheStart) {
    EXPECT_EQ(GameManager::GetRewardSurvival(1), 100.0f);
    EXPECT_EQ(GameManager::GetRewardSurvival(2), 127.0f);
    EXPECT_NEAR(GameManager::GetRewardSurvival(3), 167.16f, 1e-3f);
    EXPECT_NEAR(GameManager::GetRewardSurvival(4), 222.204f, 1e-3f);
}

TEST(Formulas, GenericGrowth) {
    EXPECT_NEAR(GameManager::GetResult(1, 100, 10), 110.0f, 1e-3f);
    EXPECT_NEAR(GameManager::GetResult(3, 100, 10), 133.1f, 1e-2f);
    // Each level applies its own percentage: 100 becomes 110, then 132, then 171.6, and the
    // fraction is dropped.
    EXPECT_EQ(GameManager::GetResultItem(3, 100, {10, 20, 30}), 171);
    EXPECT_EQ(GameManager::GetResultItem(0, 100, {10, 20, 30}), 100);
    // Past the end of the table the value stops growing instead of reading beyond it.
    EXPECT_EQ(GameManager::GetResultItem(5, 100, {10, 20, 30}), 171);
}

}  // namespace fb
