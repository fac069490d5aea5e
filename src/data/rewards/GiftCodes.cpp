/*
 * Matches the typed text to one entry of the code table, then turns that entry's values into two
 * results side by side: a Payout to be paid and a list of slots to be shown. The mark for a used
 * code is an integer preference of its own, read before anything is built and written only inside
 * commitPayout. The slots reach the caller only when that commit succeeds.
 */
#include "data/rewards/GiftCodes.h"

#include <algorithm>

#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/rewards/RewardPayout.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

const GiftCodeInfor* findCode(const GiftCodeInfors& table, const std::string& code) {
    // The limit is inclusive: 32 characters are still looked up, 33 are not. The size is that of
    // the trimmed code, so surrounding spaces do not count.
    if (code.empty() || code.size() > kMaxGiftCodeLength) return nullptr;
    for (const GiftCodeInfor& entry : table.GiftCodes)
        if (!entry.Key.empty() && entry.Key == code) return &entry;
    return nullptr;
}

}  // namespace

std::string trimCode(std::string_view typed) {
    size_t b = 0, e = typed.size();
    while (b < e && isSpace(typed[b])) ++b;
    while (e > b && isSpace(typed[e - 1])) --e;
    return std::string(typed.substr(b, e - b));
}

GiftCodeResult redeemGiftCode(const GiftCodeInfors& table, std::string_view typed, const DataItem& catalogue) {
    GiftCodeResult result;
    result.notice = kGiftCodeInvalid;
    const std::string code = trimCode(typed);
    const GiftCodeInfor* entry = findCode(table, code);
    const std::string key = PrefsKeys::GetGiftCode(code);
    // A used code gives the same notice as an unknown one, and both return before anything is paid
    // or written.
    if (!entry || Preferences::global().getInt(key) != 0) return result;

    Payout pay;
    for (const GiftCodeType& r : entry->Values) {
        const int amount = MyUtils::ConvertStringToInt(r.Value);
        ItemClameInfo slot;
        if (r.Type == "gem" || r.Type == "coin") {
            const bool gem = r.Type == "gem";
            (gem ? pay.gems : pay.coins) += amount;
            slot = {catalogue.FindBoundItem(gem ? TypeDailyGift::gem : TypeDailyGift::coin, TypeItemDetail::None),
                    gem ? "gem" : "coin", amount};
        } else {
            // For items the type text serves twice: the marker inside it selects the rarity, and
            // ConvertStringToInt takes the catalogue number from the same text. Without a marker
            // no lookup is made and the slot stays empty.
            TypeItemDetail rarity = TypeItemDetail::None;
            if (r.Type.find("vkn") != std::string::npos) rarity = TypeItemDetail::Normal;
            else if (r.Type.find("vkr") != std::string::npos) rarity = TypeItemDetail::Rare;
            else if (r.Type.find("vkl") != std::string::npos) rarity = TypeItemDetail::Legendary;
            const ItemInfo* item =
                rarity == TypeItemDetail::None ? nullptr : catalogue.FindItem(MyUtils::ConvertStringToInt(r.Type), rarity);
            if (item) {
                // The slot shows this clamped count, so it agrees with what the bag receives: an
                // amount of 0 gives 1 and 60 gives 45.
                const int count = std::clamp(amount, 1, kMaxItemsPerReward);
                pay.items.push_back({item->id, item->typeItem, rarity, count});
                slot = {catalogue.FindBoundItem(TypeDailyGift::item, rarity), item->icon, count};
            }
        }
        result.shown.push_back(slot);
    }
    // A failed commit also puts the mark back, so the same code can be entered again.
    if (!commitPayout(pay, [&](Preferences& p) { p.setInt(key, 1); })) {
        result.notice = kGiftCodeNotSaved;
        result.shown.clear();
        return result;
    }
    result.redeemed = true;
    result.notice = kGiftCodeDone;
    return result;
}

}  // namespace fb
