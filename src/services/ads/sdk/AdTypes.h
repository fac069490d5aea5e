// The small values the stand-in ads network passes around.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace fb {

// What the game asks for with every load; extras such as "npa" = "1" (non-personalised).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Why a load or a showing failed.
struct AdError {
    int code = 0;
    std::string message;
    // "Code: 3, Message: No fill."
    std::string describe() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

// What a rewarded video reports when it was watched to its end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

// What one showing earned the game's maker.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// The errors the network answers with.
inline AdError noFillError() { return {3, "No fill."}; }
inline AdError internalError() { return {0, "Internal error."}; }
inline AdError showFailedError() { return {1, "The ad failed to show full screen content."}; }
inline AdError alreadyShownError() { return {1, "The ad has already been shown."}; }

}  // namespace fb
