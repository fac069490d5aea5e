// The wallet: the one owner of "DataCoin.json" (coins and gems). Exact, in integers:
// overspends are refused and additions saturate instead of overflowing. Every call
// loads the file, changes it and saves it at once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace fb {

class SaveBatch;

enum class Currency { Coin, Gem };

// Adds `amount` (negative to spend). A spend larger than the balance is refused: false,
// nothing written. An addition stops at the largest balance. False too when the wallet
// file cannot be read or written.
bool addToWallet(Currency currency, int64_t amount);
// Adds coins and gems (both >= 0) in one save, each stopping at the largest balance.
bool addToWallet(int64_t coins, int64_t gems);
// The wallet with coins and gems (both >= 0) added, put into `batch` to be saved with the
// other files of one step; false (nothing added) when the wallet file cannot be read.
bool addToWalletIn(SaveBatch& batch, int64_t coins, int64_t gems);
// True when the magnitude of `amount` does not exceed the balance (either sign is a cost).
bool canAfford(Currency currency, int64_t amount);
// The balance (0 when the file cannot be read).
int64_t walletBalance(Currency currency);
// A purchase: spends `cost` (refused when negative or above the balance: false, nothing
// written), then runs `grant`. When `grant` fails (false) the cost is given back and the
// result is false, so nothing is ever paid for without being delivered. Callers check
// everything that can fail before calling this.
bool spendThenGrant(Currency currency, int64_t cost, const std::function<bool()>& grant);
// Sets that balance to 0 and saves.
bool resetBalance(Currency currency);

// A counter's text, the same on every machine: up to 999,999 with "," group separators;
// from 1,000,000 the millions (single precision, halves away from zero) followed by "M".
std::string formatCounter(int64_t value);

}  // namespace fb
