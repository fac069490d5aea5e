// The ads and consent settings, shipped as the content file "AdsSettings.json": the ad
// unit ids, the store addresses, and how the stand-in ads and consent services behave.
// Every component of the ads layer copies its own settings when it is created, so a test (or a
// developer panel) may change the copy before the services start.
//
// The defaults below are the shipped settings, so a file that is missing or bad leaves the
// ads working as shipped (with one log line).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Record.h"
#include "platform/store/Resources.h"

namespace fb {

// The store pages the facade opens.
struct ApiInfor {
    std::string BundleId = "com.fiveblades.game";  // this game's store id, or its full page address
    std::string StoreLink = "Five Blades Studio";  // the maker's store id (numeric or a name), or a page address
};
FB_RECORD(ApiInfor, BundleId, StoreLink)

// The stand-in ads network: timings in real seconds and what a showing pays.
struct AdNetworkSettings {
    float loadSeconds = 0.5f;             // a load answers after this long
    float interstitialSeconds = 5.0f;     // a full-screen ad plays this long
    float interstitialSkipAfter = 2.0f;   // ... and can be skipped after this long
    float rewardedSeconds = 8.0f;         // a rewarded video plays this long (skippable at once)
    float viewerSkipSeconds = 1.0f;       // with the skip outcome, the viewer skips after this long
    std::string rewardType = "Reward";    // the reward a finished video reports
    double rewardAmount = 1.0;
    int64_t paidValueMicros = 1500;       // what one rewarded showing earned, in micro units
    std::string currencyCode = "USD";
};
FB_RECORD(AdNetworkSettings, loadSeconds, interstitialSeconds, interstitialSkipAfter, rewardedSeconds,
          viewerSkipSeconds, rewardType, rewardAmount, paidValueMicros, currencyCode)

// The stand-in consent service: what it answers at each step.
struct ConsentSettings {
    std::string status = "notRequired";  // "unknown", "required", "notRequired" or "obtained"
    bool formAvailable = false;          // a consent form exists for this player
    bool formMissing = false;            // loading the form yields neither a form nor an error
    std::string updateError;             // non-empty: updating the consent information fails so
    std::string formLoadError;           // non-empty: loading the form fails so
    std::string formShowError;           // non-empty: showing the form fails so
    bool answerConsents = true;          // the answer the form gets when nobody clicks
    float answerSeconds = 2.0f;          // ... after this long (real time)
};
FB_RECORD(ConsentSettings, status, formAvailable, formMissing, updateError, formLoadError, formShowError,
          answerConsents, answerSeconds)

struct AdsSettings {
    std::string appId = "fiveblades-house-app";  // the ads service's app id
    std::string bannerUnitId = "fiveblades-house/banner";
    std::string interstitialUnitId = "fiveblades-house/interstitial";
    std::string rewardedUnitId = "fiveblades-house/rewarded";
    std::vector<std::string> testDevices;  // devices that get test ads
    std::string storeHost = "https://play.google.com";  // the app store's web address
    ApiInfor apiInfor;
    // Remote settings count as fetched from the start (this game's are this file): the
    // listeners of OnFetchCompleted (the more-games list) run as the game starts.
    bool IsRemoteFetchCompleted = true;
    float interstitialMinGapSeconds = 60.0f;  // no interstitial within this long (real time) of the last one shown
    AdNetworkSettings network;
    ConsentSettings consent;
};
FB_RECORD(AdsSettings, appId, bannerUnitId, interstitialUnitId, rewardedUnitId, testDevices, storeHost,
          apiInfor, IsRemoteFetchCompleted, interstitialMinGapSeconds, network, consent)

inline constexpr const char* kAdsSettingsResource = "AdsSettings";

// What makes settings unusable, one "field: message" each: a time that is negative or not
// finite, a negative or non-finite pay, an empty unit id, an unknown consent status.
std::vector<std::string> adsSettingsProblems(const AdsSettings& settings);

// The settings of "AdsSettings" in `resources`; nothing when the file is missing, is not
// the record, or has a problem above (`error`: "AdsSettings.json: <why>").
std::optional<AdsSettings> readAdsSettings(const Resources& resources, std::string* error = nullptr);

// readAdsSettings from the game's resource store, else the shipped defaults with one log
// line per run ("ads settings: AdsSettings.json: ...; using the shipped defaults").
AdsSettings loadAdsSettings();

}  // namespace fb
