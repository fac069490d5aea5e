// How the stand-in ads network answers: set once for a run (`fiveblades --ads ...`) or by
// a test at any moment; every load and every showing reads the value in force.
#pragma once
#include <optional>
#include <string_view>

namespace fb {

enum class AdsOutcome {
    fill,    // ads load; a shown ad plays to its end (a rewarded video pays)
    nofill,  // every load fails with "No fill.": nothing is ever ready
    fail,    // full-screen ads load but fail to open when shown; banners fail to load
    skip,    // ads load; the viewer skips a shown ad early (a rewarded video pays nothing)
};

// "fill", "nofill", "fail" or "skip"; nothing for any other text.
std::optional<AdsOutcome> parseAdsOutcome(std::string_view text);
const char* adsOutcomeName(AdsOutcome outcome);

}  // namespace fb
