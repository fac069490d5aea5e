/*
 * Loads, shows and reloads the banner, the interstitial and the rewarded video. InitializeAds()
 * must run first: when the network reports ready, it starts all three loads, and the two
 * full-screen kinds load a successor each time one closes. A rewarded showing is spread over
 * several callbacks that share amountReward and actRewardSuccess: the reward callback records the
 * amount, and the close callback decides whether the action runs. Callbacks can arrive after this
 * component is gone, so those that touch it hold a Ref and test it first.
 */
#include "services/ads/AdManager.h"

#include <sstream>
#include <utility>

#include "platform/base/Log.h"
#include "services/ads/API.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/sdk/AdNetwork.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/FullScreenAd.h"

namespace fb {

namespace {
// A number as the service prints it: "1", "2.5".
std::string shortNumber(double v) {
    // Default stream formatting drops trailing zeros, where std::to_string would give "2.500000"
    // for 2.5.
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void AdManager::onCreated() {
    if (!Slot::claim(*this)) return;
    AdsSettings s = loadAdsSettings();
    appId = s.appId;
    rewardedUnitId = s.rewardedUnitId;
    bannerUnitId = s.bannerUnitId;
    interstitialUnitId = s.interstitialUnitId;
    testDevices = s.testDevices;
    interstitialMinGap = s.interstitialMinGapSeconds;
}

// Finds the network component on this object or adds it on first use, so repeated calls share one.
AdNetwork& AdManager::network() {
    if (AdNetwork* n = object().getComponent<AdNetwork>()) return *n;
    return object().addComponent<AdNetwork>();
}

// ---------------------------------------------------------------- start

void AdManager::InitializeAds(bool nonPersonalizedAds) {
    if (isInitializeAds) return;
    // Set before initialisation finishes, so a second call is ignored even while the first is
    // pending, and so is its `nonPersonalizedAds` value.
    isInitializeAds = true;
    // Must be stored before any load starts, since CreateAdRequest() reads it for each request.
    nonPersonalized = nonPersonalizedAds;
    AdNetwork& net = network();
    net.raiseEventsOnMainThread = true;
    net.iosAppPauseOnBackground = true;
    net.testDeviceIds = testDevices;
    Ref<AdManager> self(this);
    net.initialize(appId, [self] {
        if (!self) return;
        self->LoadBanner();
        self->LoadInterstitialAd();
        self->LoadRewardedAd();
    });
}

AdRequest AdManager::CreateAdRequest() const {
    AdRequest request;
    if (nonPersonalized) {
        logLine("Using NON-PERSONALIZED ads");
        request.extras["npa"] = "1";
    } else {
        logLine("Using PERSONALIZED ads");
    }
    return request;
}

// ---------------------------------------------------------------- banner

void AdManager::LoadBanner() {
    if (API::IsRemoveAds()) return;
    // The view and its handlers are made once; later calls only load a new ad into the same view.
    if (!bannerView_) {
        logLine("Creating banner view");
        bannerView_ = BannerView::create(network(), bannerUnitId);
        Ref<AdManager> self(this);
        bannerView_->onBannerAdLoaded = [self] {
            if (!self || !self->bannerView_) return;
            logLine("Banner view loaded an ad with response : " + self->bannerView_->responseInfo());
            // An ad that arrives while the banner is not wanted must be hidden again, or loading
            // alone would bring it on screen.
            if (!self->isShowingBanner) self->bannerView_->hide();
        };
        bannerView_->onBannerAdLoadFailed = [](AdError error) {
            logLine("Banner view failed to load an ad with error : " + error.describe());
        };
    }
    logLine("Loading banner ad.");
    bannerView_->loadAd(CreateAdRequest());
}

void AdManager::ShowBanner() {
    // Without a view the request is not remembered: isShowingBanner stays as it was, and a banner
    // loaded later starts hidden unless ShowBanner() is called again.
    if (!bannerView_) return;
    bannerView_->show();
    isShowingBanner = true;
}

void AdManager::HideBanner() {
    logLine("Call hide banner");
    if (!bannerView_) return;
    bannerView_->hide();
    isShowingBanner = false;
}

// ---------------------------------------------------------------- interstitial

void AdManager::LoadInterstitialAd() {
    // One load at a time: the flag is cleared in the load callback, on success and failure alike.
    if (isLoadingInter || API::IsRemoveAds()) return;
    // The old ad is destroyed before its replacement is requested, so until the load succeeds
    // there is no interstitial to show.
    if (interstitialAd_) {
        interstitialAd_->destroy();
        interstitialAd_.reset();
    }
    isLoadingInter = true;
    logLine("Loading the interstitial ad.");
    Ref<AdManager> self(this);
    InterstitialAd::load(network(), interstitialUnitId, CreateAdRequest(),
                         [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        if (!self) return;
        self->isLoadingInter = false;
        if (error || !ad) {
            // The callback may bring neither an ad nor an error; a default error then stands in,
            // so the log line can still be written.
            logLine("interstitial ad failed to load an ad with error : " + error.value_or(AdError{}).describe());
            return;
        }
        logLine("Interstitial ad loaded with response : " + ad->responseInfo());
        self->interstitialAd_ = ad;
        // Captures `self` and not `ad`: a handler holding the shared pointer would make the ad own
        // itself and never be released.
        ad->onAdFullScreenContentClosed = [self] {
            if (!self) return;
            logLine("Interstitial Ad full screen content closed.");
            self->LoadInterstitialAd();
        };
        ad->onAdFullScreenContentFailed = [](AdError e) {
            logLine("Interstitial ad failed to open full screen content with error : " + e.describe());
        };
    });
}

void AdManager::ShowInterstitialAd() {
    // Readiness is tested before the gap, so a request that finds no ad does not restart the gap.
    if (!interstitialAd_ || !interstitialAd_->canShowAd()) {
        logLine("Interstitial ad is not ready yet.");
        return;
    }
    // Real time, so a paused game still counts towards the gap. With a gap of 30 and an ad shown
    // at 100, a request at 120 is skipped and one at 130 passes.
    const double now = world().time().realTime;
    if (now - lastInterstitialAt_ < interstitialMinGap) {
        logLine("Interstitial ad skipped: the last one was less than " + std::to_string(int(interstitialMinGap)) + " s ago.");
        return;
    }
    lastInterstitialAt_ = now;
    logLine("Showing interstitial ad.");
    interstitialAd_->show();
}

// ---------------------------------------------------------------- rewarded

void AdManager::LoadRewardedAd() {
    // Unlike the other two loads, this one does not ask IsRemoveAds(): rewarded videos stay
    // available after ads are removed.
    if (isLoadingRewardAd) return;
    if (rewardedAd_) {
        rewardedAd_->destroy();
        rewardedAd_.reset();
    }
    isLoadingRewardAd = true;
    logLine("Loading the rewarded ad.");
    Ref<AdManager> self(this);
    RewardedAd::load(network(), rewardedUnitId, CreateAdRequest(),
                     [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        if (!self) return;
        self->isLoadingRewardAd = false;
        if (error || !ad) {
            logLine("Rewarded ad failed to load an ad with error : " + error.value_or(AdError{}).describe());
            return;
        }
        logLine("Rewarded ad loaded with response : " + ad->responseInfo());
        self->rewardedAd_ = ad;
        ad->onAdPaid = [](AdValue v) {
            logLine("Rewarded ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
        };
        ad->onAdImpressionRecorded = [] { logLine("Rewarded ad recorded an impression."); };
        ad->onAdClicked = [] { logLine("Rewarded ad was clicked."); };
        ad->onAdFullScreenContentOpened = [] { logLine("Rewarded ad full screen content opened."); };
        ad->onAdFullScreenContentFailed = [self](AdError e) {
            logLine("Rewarded ad failed to open full screen content with error : " + e.describe());
            if (self) self->actRewardSuccess.reset();  // this showing never pays
        };
        ad->onAdFullScreenContentClosed = [self] {
            if (self) self->onRewardedClosed();
        };
    });
}

void AdManager::onRewardedClosed() {
    logLine("Rewarded ad full screen content closed. " + std::to_string(amountReward));
    // The action belongs to this showing only: it runs now or never.
    OwnedAction action = std::exchange(actRewardSuccess, OwnedAction());
    // The amount is above 0 only if the reward callback ran during this showing, so a skipped
    // video drops the action unrun. The action was already moved out of the member, so one it sets
    // itself for a later showing is not overwritten here.
    if (amountReward > 0) action.run();
    LoadRewardedAd();
}

void AdManager::ShowRewardedAd() {
    if (!IsRewardLoaded()) {
        logLine("reward ad not ready");
        actRewardSuccess.reset();  // nothing will ever run it
        return;
    }
    // Cleared before each showing, or the amount from an earlier video would pay for one that was
    // skipped.
    amountReward = 0;
    Ref<AdManager> self(this);
    rewardedAd_->show([self](Reward reward) {
        if (!self) return;
        logLine("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + shortNumber(reward.amount) + ".");
        // The fraction is cut off: 2.5 is kept as 2, and an amount below 1 becomes 0, which does
        // not run the action.
        self->amountReward = static_cast<int>(reward.amount);
    });
}

bool AdManager::IsRewardLoaded() const { return rewardedAd_ && rewardedAd_->canShowAd(); }

bool AdManager::IsShowingFullScreen() const {
    // A loaded ad is not enough; it counts as showing only while it has an overlay.
    return (interstitialAd_ && interstitialAd_->overlay()) || (rewardedAd_ && rewardedAd_->overlay());
}

void AdManager::SetRewardSuccess(Ref<Component> owner, std::function<void()> action) {
    // Replaces any action still waiting, so at most one is pending. The owner travels with it,
    // which lets the action be tied to the owner's lifetime.
    actRewardSuccess = OwnedAction(owner, std::move(action));
}

}  // namespace fb
