/*
 * Turns outcomes into text and back; parsing tries storeOutcomeName on each listed outcome, so
 * both directions share one spelling.
 */
#include "services/store/StoreOutcome.h"

namespace fb {

namespace {
// An outcome left out here would have a name but never parse.
constexpr StoreOutcome kOutcomes[] = {StoreOutcome::ok, StoreOutcome::cancel, StoreOutcome::fail, StoreOutcome::pending};
}

std::optional<StoreOutcome> parseStoreOutcome(std::string_view text) {
    for (StoreOutcome o : kOutcomes)
        if (text == storeOutcomeName(o)) return o;
    return std::nullopt;
}

const char* storeOutcomeName(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::ok: return "ok";
        case StoreOutcome::cancel: return "cancel";
        case StoreOutcome::fail: return "fail";
        case StoreOutcome::pending: return "pending";
    }
    return "ok";
}

}  // namespace fb
