// The stand-in for the mobile ads service: no network is reachable from this game, so a
// house-ads service answers every load and showing with the outcome in force (AdsOutcome)
// after the delays of its settings. It lives on the ads manager's object (kept across
// scene loads); its answers arrive between frames and die with it. Its full-screen ads
// and banner are scene objects on its own overlay canvas, above every game canvas.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/sdk/AdTypes.h"
#include "services/ads/sdk/AdsOutcome.h"

namespace fb {

class AdNetwork : public Component {
public:
    // The process-wide outcome (default fill).
    static AdsOutcome outcome() { return outcome_; }
    static void setOutcome(AdsOutcome outcome) { outcome_ = outcome; }

    AdNetworkSettings settings;  // copied from the settings file when created

    // Options the game sets before starting the service. Answers always come on the main
    // loop here and nothing goes to the background, so they are only kept.
    bool raiseEventsOnMainThread = false;
    bool iosAppPauseOnBackground = false;
    std::vector<std::string> testDeviceIds;

    void onCreated() override;

    // Starts the service; `onInitialized` runs a frame later. Every call counts.
    void initialize(std::string appId, std::function<void()> onInitialized);
    int initializeCount() const { return initializeCount_; }
    const std::string& appId() const { return appId_; }

    // Every request the service received, in order.
    struct RequestRecord {
        std::string unitId;
        AdRequest request;
    };
    void recordRequest(const std::string& unitId, const AdRequest& request);
    const std::vector<RequestRecord>& requests() const { return requests_; }
    // The response description of a newly filled ad.
    std::string nextResponse(const std::string& unitId);

    // Runs `fn` after `seconds` of real time, between frames; dropped if the service goes.
    void post(float seconds, std::function<void()> fn);
    // The overlay canvas for banners and full-screen ads (made on first use).
    Object& layer();
    // Without a window nobody presses "Close", so a finished ad closes by itself.
    bool closesFinishedAds() const;

private:
    static inline AdsOutcome outcome_ = AdsOutcome::fill;
    std::string appId_;
    int initializeCount_ = 0;
    int responses_ = 0;
    std::vector<RequestRecord> requests_;
};

}  // namespace fb
