/*
 * Turns outcomes into their text names and back; parsing compares the text with the name printed
 * for each outcome, so the spellings live only in the switch.
 */
#include "services/ads/sdk/AdsOutcome.h"

namespace fb {

namespace {
// An outcome left out here could be printed but not parsed.
constexpr AdsOutcome kOutcomes[] = {AdsOutcome::fill, AdsOutcome::nofill, AdsOutcome::fail, AdsOutcome::skip};
}

std::optional<AdsOutcome> parseAdsOutcome(std::string_view text) {
    for (AdsOutcome o : kOutcomes)
        if (text == adsOutcomeName(o)) return o;
    return std::nullopt;
}

const char* adsOutcomeName(AdsOutcome outcome) {
    switch (outcome) {
        case AdsOutcome::fill: return "fill";
        case AdsOutcome::nofill: return "nofill";
        case AdsOutcome::fail: return "fail";
        case AdsOutcome::skip: return "skip";
    }
    return "fill";
}

}  // namespace fb
