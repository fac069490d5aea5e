/*
 * Changes the saved coin and gem balances by loading a fresh DataCoin, editing it and saving it;
 * no balance is kept in memory between calls. Spends and single additions share one signed entry
 * point, and spendThenGrant builds a purchase on it with a refund. addToWalletIn is the exception
 * to saving at once: it hands the changed record to the caller's batch.
 */
#include "data/wallet/Wallet.h"

#include <limits>

#include "core/save/MyUtils.h"
#include "core/save/SaveFiles.h"
#include "data/wallet/DataCoin.h"
#include "platform/ui/NumberFormat.h"

namespace fb {

namespace {

int64_t& balanceOf(DataCoin& wallet, Currency c) { return c == Currency::Coin ? wallet.coin : wallet.gem; }

// |amount| without overflow for the most negative value.
uint64_t magnitude(int64_t amount) {
    // Adding 1 before negating keeps the step in range: the most negative value gives INT64_MAX,
    // and the unsigned + 1 makes it 2^63. For -5 it is 4 + 1 = 5.
    return amount < 0 ? uint64_t(-(amount + 1)) + 1 : uint64_t(amount);
}

bool load(DataCoin& wallet) { return MyUtils::LoadGameData(SaveFiles::DataCoin, wallet, kSentinelPassword); }

}  // namespace

bool addToWallet(Currency currency, int64_t amount) {
    DataCoin wallet;
    if (!load(wallet)) return false;
    int64_t& balance = balanceOf(wallet, currency);
    if (amount < 0) {
        // The cast to unsigned is valid only once the balance is known not to be negative. A
        // balance of 100 accepts -100 and refuses -101.
        if (balance < 0 || magnitude(amount) > uint64_t(balance)) return false;
        balance += amount;
    } else if (__builtin_add_overflow(balance, amount, &balance)) {
        // On overflow the builtin has already stored the wrapped sum in the balance, so it must be
        // overwritten before the save.
        balance = std::numeric_limits<int64_t>::max();
    }
    return MyUtils::SaveData(SaveFiles::DataCoin, wallet, false, kSentinelPassword);
}

bool addToWallet(int64_t coins, int64_t gems) {
    DataCoin wallet;
    if (!load(wallet)) return false;
    wallet.coin = addCapped(wallet.coin, coins);
    wallet.gem = addCapped(wallet.gem, gems);
    return MyUtils::SaveData(SaveFiles::DataCoin, wallet, false, kSentinelPassword);
}

bool addToWalletIn(SaveBatch& batch, int64_t coins, int64_t gems) {
    DataCoin wallet;
    if (!load(wallet)) return false;
    wallet.coin = addCapped(wallet.coin, coins);
    wallet.gem = addCapped(wallet.gem, gems);
    batch.add(SaveFiles::DataCoin, wallet);
    return true;
}

bool spendThenGrant(Currency currency, int64_t cost, const std::function<bool()>& grant) {
    // The sign is tested first because a negative cost would turn -cost into a deposit.
    if (cost < 0 || !addToWallet(currency, -cost)) return false;
    // An empty `grant` counts as delivered, so the cost stays spent.
    if (!grant || grant()) return true;
    addToWallet(currency, cost);
    return false;
}

bool canAfford(Currency currency, int64_t amount) {
    int64_t balance = walletBalance(currency);
    return balance >= 0 && magnitude(amount) <= uint64_t(balance);
}

int64_t walletBalance(Currency currency) {
    DataCoin wallet;
    if (!load(wallet)) return 0;
    return balanceOf(wallet, currency);
}

bool resetBalance(Currency currency) {
    DataCoin wallet;
    if (!load(wallet)) return false;
    balanceOf(wallet, currency) = 0;
    return MyUtils::SaveData(SaveFiles::DataCoin, wallet, false, kSentinelPassword);
}

std::string formatCounter(int64_t value) {
    // Negative values take this branch too. Above it, 1,500,000 becomes 1.5 and is shown as "2M".
    if (value < 1000000) return formatN0(value);
    float millions = static_cast<float>(value) / 1000000.0f;
    return formatNumber(millions, "n0") + "M";
}

}  // namespace fb
