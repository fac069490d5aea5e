/*
 * Checks Random by drawing many values from fixed seeds, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"

namespace fb {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
}

TEST(Random, IntegerRangeIncludesBothEnds) {
    Random r(7);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.rangeInclusive(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        sawLo |= v == 3;
        sawHi |= v == 6;
    }
    // Each draw picks one of four values, so 2000 draws missing an end means the range excludes
    // it.
    EXPECT_TRUE(sawLo && sawHi);
}

TEST(Random, ExclusiveRangeNeverReachesTop) {
    Random r(9);
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
    }
    // An empty or reversed range returns its first argument: (5, 5) and (5, 2) both give 5.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.rangeInclusive(5, 2), 5);
}

TEST(Random, FloatRangeStaysInside) {
    Random r(11);
    for (int i = 0; i < 2000; ++i) {
        float v = r.range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
}

}  // namespace fb
