// The full-screen ads of the stand-in network: an interstitial and a rewarded video.
// Each loaded ad can be shown once. Its events are plain callbacks set by the game; they
// run between frames, and never after the ad was destroyed or its network went away.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"
#include "services/ads/sdk/AdOverlay.h"
#include "services/ads/sdk/AdTypes.h"

namespace fb {

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Loaded, not shown yet, not destroyed, and its network still runs.
    bool canShowAd() const;
    const std::string& responseInfo() const { return response_; }
    const std::string& unitId() const { return unitId_; }
    // Takes it off the screen (without events) and makes it unusable.
    void destroy();
    // The overlay while it is on screen.
    AdOverlay* overlay() const { return overlay_.get(); }

    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(AdError)> onAdFullScreenContentFailed;

protected:
    FullScreenAd(AdNetwork& network, std::string unitId, std::string response);

    // Loads an ad of type T: after the network's delay `done` gets the ad, or the
    // "No fill." error with the nofill outcome.
    template <class T>
    static void load(AdNetwork& network, const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done);

    // Puts the ad on screen once: the fail outcome reports a failed opening a frame later;
    // otherwise the overlay plays, and a viewer who skips is simulated with the skip outcome.
    void showOverlay(AdFormat format, float duration, float skipAfter);
    // Hooks for the kinds: after the impression, and when the ad played to its end.
    virtual void afterImpression() {}
    virtual void afterFinished() {}
    AdNetwork* network() const { return network_.get(); }

private:
    Ref<AdNetwork> network_;
    std::string unitId_;
    std::string response_;
    Ref<AdOverlay> overlay_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A full-screen ad between screens.
class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void load(AdNetwork& network, const std::string& unitId, const AdRequest& request, LoadCallback done);
    void show();

    InterstitialAd(AdNetwork& network, std::string unitId, std::string response)
        : FullScreenAd(network, std::move(unitId), std::move(response)) {}
};

// A video that pays the player when watched to its end.
class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void load(AdNetwork& network, const std::string& unitId, const AdRequest& request, LoadCallback done);
    // `onUserEarnedReward` runs when the video played to its end, before it closes.
    void show(std::function<void(Reward)> onUserEarnedReward);

    std::function<void(AdValue)> onAdPaid;

    RewardedAd(AdNetwork& network, std::string unitId, std::string response)
        : FullScreenAd(network, std::move(unitId), std::move(response)) {}

protected:
    void afterImpression() override;
    void afterFinished() override;

private:
    std::function<void(Reward)> earned_;
};

}  // namespace fb
