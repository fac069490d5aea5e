// Redeeming a gift code: the typed text, trimmed of surrounding white space, must equal
// a code of the shipped list exactly (letter case included) that was not yet redeemed on
// this device ("GetGiftCode" + code). Its rewards are paid and the code marked used in
// one save step; only a matched code ever writes a key.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/item/ItemCatalogue.h"
#include "data/rewards/RewardSlots.h"
#include "data/rewards/RewardTables.h"

namespace fb {

// Longer input is refused before any lookup (the field takes no more either).
inline constexpr size_t kMaxGiftCodeLength = 32;

// The notices, as keys of the language tables ("Done", "Invalid gift code!", "Could not be
// saved, try again").
inline constexpr const char* kGiftCodeDone = "giftCode.done";
inline constexpr const char* kGiftCodeInvalid = "giftCode.invalid";
inline constexpr const char* kGiftCodeNotSaved = "giftCode.notSaved";

struct GiftCodeResult {
    bool redeemed = false;
    std::string notice;                // the key of one of the notices above
    std::vector<ItemClameInfo> shown;  // one slot per reward; an unknown type shows an empty slot
};

// `typed` without its leading and trailing white space.
std::string trimCode(std::string_view typed);
GiftCodeResult redeemGiftCode(const GiftCodeInfors& table, std::string_view typed, const DataItem& catalogue);

}  // namespace fb
