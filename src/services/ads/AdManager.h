// The ads manager: starts the ads service once (after the consent step), keeps one
// banner, one interstitial and one rewarded video loaded, shows them on request and logs
// every step. A process-wide singleton: the first instance stays and survives scene loads.
// The ads service is the AdNetwork on the same object (added when the ads start).
//
// Life of each full-screen kind: idle → loading → loaded → shown → closed → loading the
// next one. A failed load is not retried; the banner loads once, when the ads start.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"
#include "services/ads/OwnedCallbacks.h"
#include "services/ads/sdk/AdTypes.h"

namespace fb {

class AdNetwork;
class BannerView;
class InterstitialAd;
class RewardedAd;

class AdManager : public Component {
public:
    static AdManager* Instance() { return Slot::get(); }

    // Service settings, from the settings file when created.
    std::string appId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::vector<std::string> testDevices;
    float interstitialMinGap = 60.0f;  // seconds of real time between two interstitials shown

    int amountReward = 0;            // reward earned during the current rewarded showing
    bool isLoadingRewardAd = false;  // a rewarded load is in flight
    bool isLoadingInter = false;     // an interstitial load is in flight
    bool isShowingBanner = false;    // the game wants the banner visible
    bool isInitializeAds = false;    // the service start was asked for (only once)
    bool nonPersonalized = false;    // ask only for non-personalised ads

    void onCreated() override;

    // Starts the service; only the first call has an effect. Once it is up the banner,
    // the interstitial and the rewarded video load, in that order.
    void InitializeAds(bool nonPersonalized);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitialAd();
    // Shows the rewarded video when one is ready (else logs "reward ad not ready").
    void ShowRewardedAd();
    bool IsRewardLoaded() const;
    // A full-screen ad (interstitial or rewarded) is on screen.
    bool IsShowingFullScreen() const;
    // What runs when a rewarded showing closes after a reward was earned: once, and only
    // while `owner` lives. Replaces the previous one.
    void SetRewardSuccess(Ref<Component> owner, std::function<void()> action);

    // Loads of each kind (each skips itself as the rules say).
    void LoadBanner();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    // A request with the personalisation choice ("npa" = "1" for non-personalised).
    AdRequest CreateAdRequest() const;

    // The service and the current ads (empty when none).
    AdNetwork& network();
    BannerView* bannerView() const { return bannerView_.get(); }
    InterstitialAd* interstitialAd() const { return interstitialAd_.get(); }
    RewardedAd* rewardedAd() const { return rewardedAd_.get(); }

private:
    using Slot = SceneSlot<AdManager, SlotRule::process>;
    void onRewardedClosed();

    std::shared_ptr<BannerView> bannerView_;
    std::shared_ptr<InterstitialAd> interstitialAd_;
    double lastInterstitialAt_ = -1e18;  // real time the last interstitial was shown
    std::shared_ptr<RewardedAd> rewardedAd_;
    OwnedAction actRewardSuccess;
};

}  // namespace fb
