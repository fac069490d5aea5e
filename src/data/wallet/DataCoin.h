// The wallet, save file "DataCoin.json".
#pragma once
#include <cstdint>
#include <limits>

#include "core/save/Repair.h"
#include "platform/store/Record.h"

namespace fb {

struct DataCoin {
    int64_t coin = 0;
    int64_t gem = 0;

    DataCoin() = default;
    explicit DataCoin(int64_t coin, int64_t gem = 0) : coin(coin), gem(gem) {}
};
FB_RECORD(DataCoin, coin, gem)

// A balance below zero becomes zero.
inline void repairRecord(DataCoin& wallet, RecordRepairs& repairs) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    repairs.clamp<int64_t>(wallet.coin, 0, kMax, "coin");
    repairs.clamp<int64_t>(wallet.gem, 0, kMax, "gem");
}

// balance + amount (amount >= 0), stopping at the largest balance instead of overflowing.
inline int64_t addCapped(int64_t balance, int64_t amount) {
    int64_t sum = 0;
    return __builtin_add_overflow(balance, amount, &sum) ? INT64_MAX : sum;
}

}  // namespace fb
