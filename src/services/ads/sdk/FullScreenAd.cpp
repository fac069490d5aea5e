/*
 * Loads full-screen ads and plays each one at most once. A load waits in the network's delayed
 * queue and then hands over a new ad; showing it creates an overlay in the network's layer, whose
 * events are passed on to the game's callbacks. The shared base does all of this, while the two
 * kinds supply the durations and, for the rewarded video, the payments hooked to the impression
 * and the finish. Queue and overlay hold the ad weakly, so its owner must keep it alive to hear
 * its events.
 */
#include "services/ads/sdk/FullScreenAd.h"

#include "platform/scene/World.h"
#include "services/ads/sdk/AdNetwork.h"

namespace fb {

namespace {
void raise(const std::function<void()>& fn) {
    if (fn) fn();
}
}  // namespace

FullScreenAd::FullScreenAd(AdNetwork& network, std::string unitId, std::string response)
    : network_(&network), unitId_(std::move(unitId)), response_(std::move(response)) {}

FullScreenAd::~FullScreenAd() { destroy(); }

bool FullScreenAd::canShowAd() const { return !shown_ && !destroyed_ && network_; }

void FullScreenAd::destroy() {
    destroyed_ = true;
    if (AdOverlay* o = overlay_.get()) o->world().destroy(o->object());
    overlay_.reset();
}

template <class T>
void FullScreenAd::load(AdNetwork& network, const std::string& unitId, const AdRequest& request,
                        std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done) {
    network.recordRequest(unitId, request);
    Ref<AdNetwork> net(&network);
    // The unit id is copied because the caller's string may be gone when the delay ends. If the
    // network went away by then, the callback is not run at all.
    network.post(network.settings.loadSeconds, [net, unitId, done] {
        if (!net || !done) return;
        // Only nofill stops a load here; the fail outcome lets it succeed and takes effect in
        // showOverlay().
        if (AdNetwork::outcome() == AdsOutcome::nofill) {
            done(nullptr, noFillError());
            return;
        }
        done(std::make_shared<T>(*net, unitId, net->nextResponse(unitId)), std::nullopt);
    });
}

void FullScreenAd::showOverlay(AdFormat format, float duration, float skipAfter) {
    AdNetwork* net = network_.get();
    if (!net) return;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    if (!canShowAd()) {
        net->post(0.0f, [weak] {
            if (auto ad = weak.lock(); ad && ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed(alreadyShownError());
        });
        return;
    }
    // Set before the outcome is looked at, so a failed opening uses up the ad too and a second try
    // reports that it was already shown.
    shown_ = true;
    if (AdNetwork::outcome() == AdsOutcome::fail) {
        net->post(0.0f, [weak] {
            auto ad = weak.lock();
            if (ad && !ad->destroyed_ && ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed(showFailedError());
        });
        return;
    }
    AdOverlay& o = AdOverlay::create(net->layer(), format, duration, skipAfter);
    // The simulated skip is counted from the moment skipping is allowed: with a skipAfter of 5 and
    // a viewer delay of 1 it comes at 6 seconds.
    if (AdNetwork::outcome() == AdsOutcome::skip) o.viewerSkipsAt = skipAfter + net->settings.viewerSkipSeconds;
    o.closeWhenFinished = net->closesFinishedAds();
    // The order is fixed: opened, then the impression, then the hook through which a rewarded
    // video reports its value.
    o.events.opened = [weak] {
        if (auto ad = weak.lock()) {
            raise(ad->onAdFullScreenContentOpened);
            raise(ad->onAdImpressionRecorded);
            ad->afterImpression();
        }
    };
    o.events.clicked = [weak] {
        if (auto ad = weak.lock()) raise(ad->onAdClicked);
    };
    o.events.finished = [weak] {
        if (auto ad = weak.lock()) ad->afterFinished();
    };
    o.events.closed = [weak] {
        if (auto ad = weak.lock()) {
            // Cleared before the callback, so a handler that asks for the overlay already gets
            // null.
            ad->overlay_.reset();
            raise(ad->onAdFullScreenContentClosed);
        }
    };
    overlay_ = Ref<AdOverlay>(&o);
}

// ---------------------------------------------------------------- interstitial

void InterstitialAd::load(AdNetwork& network, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    FullScreenAd::load<InterstitialAd>(network, unitId, request, std::move(done));
}

// Once the network is gone this does nothing, and no failure is reported either.
void InterstitialAd::show() {
    if (AdNetwork* net = network())
        showOverlay(AdFormat::interstitial, net->settings.interstitialSeconds, net->settings.interstitialSkipAfter);
}

// ---------------------------------------------------------------- rewarded

void RewardedAd::load(AdNetwork& network, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    FullScreenAd::load<RewardedAd>(network, unitId, request, std::move(done));
}

void RewardedAd::show(std::function<void(Reward)> onUserEarnedReward) {
    // Stored before the overlay is made, so it is in place when the finished event asks for it.
    earned_ = std::move(onUserEarnedReward);
    if (AdNetwork* net = network()) showOverlay(AdFormat::rewarded, net->settings.rewardedSeconds, 0.0f);
}

// The value is reported at the impression, so it does not depend on the video being watched to its
// end.
void RewardedAd::afterImpression() {
    AdNetwork* net = network();
    if (net && onAdPaid) onAdPaid({net->settings.paidValueMicros, net->settings.currencyCode});
}

// Runs on the overlay's finished event; an empty callback or a vanished network means no reward is
// handed out.
void RewardedAd::afterFinished() {
    AdNetwork* net = network();
    if (net && earned_) earned_({net->settings.rewardType, net->settings.rewardAmount});
}

}  // namespace fb
