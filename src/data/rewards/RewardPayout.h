// Paying a reward exactly once: the coins, gems, items and boosters of one claim and the
// preferences keys that mark it claimed are saved as one step (the wallet, the bag and
// prefs.json through one journal, SaveBatch), so a killed process leaves either the
// claim paid and marked or neither.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/item/ItemTypes.h"

namespace fb {

class Preferences;

// The most copies of one item a single reward adds (a table or a code asking for more
// gets this many), so that no count can flood the bag file.
inline constexpr int kMaxItemsPerReward = 45;

struct Payout {
    struct Item {
        int id2 = 0;  // catalogue id
        TypeItem typeItem = TypeItem::WeaponSwood;
        TypeItemDetail rarity = TypeItemDetail::Normal;
        int count = 1;  // capped at kMaxItemsPerReward
    };
    struct Booster {
        int id = 0;
        int count = 1;
    };
    int64_t coins = 0;
    int64_t gems = 0;
    std::vector<Item> items;
    std::vector<Booster> boosters;

    bool empty() const { return coins == 0 && gems == 0 && items.empty() && boosters.empty(); }
};

// Pays `pay` and applies `mark` (the claim's own keys) to the preferences, all saved as
// one step. False when the wallet or the bag cannot be read or the step cannot be saved:
// then nothing is paid and the preferences are as they were. After a payout, every rare
// and legendary item posts its collector achievement on the bus.
bool commitPayout(const Payout& pay, const std::function<void(Preferences&)>& mark);

}  // namespace fb
