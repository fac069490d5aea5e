// The wallet, save file "DataCoin.json".
#pragma once
#include <cstdint>

#include "platform/store/Record.h"

namespace fb {

struct DataCoin {
    int64_t coin = 0;
    int64_t gem = 0;

    DataCoin() = default;
    explicit DataCoin(int64_t coin, int64_t gem = 0) : coin(coin), gem(gem) {}
};
FB_RECORD(DataCoin, coin, gem)

}  // namespace fb
