// FB_ASSERT stops the program with the condition, the message and the place.
#include <gtest/gtest.h>

#include "platform/base/Assert.h"

namespace fb::test {
namespace {

int half(int even) {
    FB_ASSERT(even % 2 == 0, "half() takes even numbers");
    return even / 2;
}

TEST(AssertTest, HoldingConditionPassesThrough) { EXPECT_EQ(half(8), 4); }

#if FB_ASSERTS
TEST(AssertDeathTest, BrokenConditionStopsWithItsMessage) {
    EXPECT_DEATH(half(3), "AssertTest.cpp:[0-9]+: assertion failed: half\\(\\) takes even numbers \\(even % 2 == 0\\)");
}
#endif

}  // namespace
}  // namespace fb::test
