// How the stand-in store answers a purchase: set once for a run (`fiveblades --store ...`)
// or by a test at any moment; every purchase reads the value in force.
#pragma once
#include <optional>
#include <string_view>

namespace fb {

enum class StoreOutcome {
    ok,       // the payment goes through: the purchase is confirmed
    cancel,   // the player closes the payment sheet
    fail,     // the store refuses (payment declined, service unavailable)
    pending,  // the payment waits for approval; it never clears during this run
};

// "ok", "cancel", "fail" or "pending"; nothing for any other text.
std::optional<StoreOutcome> parseStoreOutcome(std::string_view text);
const char* storeOutcomeName(StoreOutcome outcome);

}  // namespace fb
