/*
 * Gathers all that one claim changes into a SaveBatch and commits it once. The bag is edited in a
 * local copy, but the preferences are changed in place, so a snapshot of them is the way back when
 * the commit fails. Quest events are posted after the commit has succeeded, so a failed claim
 * counts towards no achievement.
 */
#include "data/rewards/RewardPayout.h"

#include <algorithm>
#include <limits>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/wallet/Wallet.h"
#include "platform/scene/World.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/RecordJson.h"

namespace fb {

namespace {

// A group whose journal landed but whose files could not all be written still counts as
// written (the store finishes it at the next write or start): then the claim stands.
bool groupReadsAsWritten(const Preferences& prefs) {
    // Reads the file back and compares it with the values in memory, which already hold the
    // claim's mark. A file that cannot be read or parsed counts as not written.
    const auto text = Files::global().readAll(prefs.fileName());
    PrefsValues stored;
    if (!text || !fromJson(*text, stored)) return false;
    const PrefsValues& now = prefs.values();
    return stored.ints == now.ints && stored.floats == now.floats && stored.strings == now.strings;
}

}  // namespace

bool commitPayout(const Payout& pay, const std::function<void(Preferences&)>& mark) {
    Preferences& prefs = Preferences::global();
    SaveBatch batch;
    // A payout without coins or gems leaves the wallet alone and cannot fail on it. A negative
    // amount beside a positive one is taken as 0.
    if ((pay.coins > 0 || pay.gems > 0) && !addToWalletIn(batch, std::max<int64_t>(pay.coins, 0), std::max<int64_t>(pay.gems, 0)))
        return false;
    if (!pay.items.empty()) {
        DataItem2 bag;
        // Returning here needs no restore, because the preferences have not been touched yet.
        if (!loadBag(bag)) return false;
        for (const Payout::Item& item : pay.items)
            for (int i = 0; i < std::clamp(item.count, 0, kMaxItemsPerReward); ++i)
                bag.Add(item.id2, item.typeItem, item.rarity);
        batch.add(SaveFiles::DataItem, bag);
    }
    // Must be taken before the boosters and the mark change the preferences, or the restore would
    // keep part of a failed claim.
    const PrefsValues before = prefs.values();
    for (const Payout::Booster& b : pay.boosters) {
        const std::string key = PrefsKeys::CountBuyBosster(b.id);
        int owned = prefs.getInt(key);
        // A sum beyond the int range stays at the largest int instead of wrapping to a negative
        // count.
        if (__builtin_add_overflow(owned, std::max(b.count, 0), &owned)) owned = std::numeric_limits<int>::max();
        prefs.setInt(key, owned);
    }
    if (!pay.items.empty()) prefs.setInt(PrefsKeys::Noti(10), 10);  // the map's new-items mark
    if (mark) mark(prefs);
    batch.addPreferences();
    if (!batch.commit() && !groupReadsAsWritten(prefs)) {
        prefs.restore(before);
        return false;
    }
    if (World::current())
        for (const Payout::Item& item : pay.items) {
            // One event is posted for each entry, not for each copy: a rare item with count 5
            // posts collector1 once.
            if (item.rarity == TypeItemDetail::Legendary)
                EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::grandMaster1);
            else if (item.rarity == TypeItemDetail::Rare)
                EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::collector1);
        }
    return true;
}

}  // namespace fb
