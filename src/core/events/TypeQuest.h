// Achievement kinds, as posted on the bus with EventID::Quest (values in table order).
#pragma once
#include <cstdint>

namespace fb {

enum class TypeQuest : int32_t {
    breaker1 = 0,
    getOutMyWay1 = 1,
    collector1 = 2,
    morePower1 = 3,
    grandMaster1 = 4,
    SohuuHero = 5,
    CompleteDailyQuest = 6,
    GetCoinFree = 7,
    ViewAdsX2 = 8,
    UseBooster = 9,
    RateGame = 10,
};

}  // namespace fb
