/*
 * Forwards the game's ad and store-page requests to the ad manager, the preferences and the
 * device. The instance that claims the slot copies its settings in onCreated(), and the routines
 * begun in onStart() wait on one of those values before telling the listeners. A missing AdManager
 * is tolerated throughout: requests do nothing and queries answer false.
 */
#include "services/ads/API.h"

#include "core/save/PrefsKeys.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/store/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/ads/StoreLinks.h"

namespace fb {

OwnedCallbacks& API::OnFetchCompleted() {
    // A function-local static, so listeners can be added before an API instance exists and are not
    // tied to one.
    static OwnedCallbacks listeners;
    return listeners;
}

void API::onCreated() {
    // An instance that fails to claim the slot stops here and keeps its default settings.
    if (!Slot::claim(*this)) return;
    AdsSettings s = loadAdsSettings();
    apiInfor = s.apiInfor;
    storeHost = s.storeHost;
    IsRemoteFetchCompleted = s.IsRemoteFetchCompleted;
}

void API::onStart() {
    startRoutine(WaitForRemoteSettings());
    startRoutine(WaitForRemoteSettings());
}

Routine API::WaitForRemoteSettings() {
    // Tests the member again on each check, so the wait also ends if the flag turns true after the
    // start.
    co_await WaitUntil{[this] { return IsRemoteFetchCompleted; }};
    OnFetchCompleted().invoke();
}

// ---------------------------------------------------------------- ads

void API::ShowBanner() {
    if (IsRemoveAds()) return;
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void API::HideBanner() {
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
}

void API::ShowFull(std::function<void()> onClosed) {
    if (!IsRemoveAds())
        if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
    // Outside the condition on purpose: the game's flow continues even when ads are removed or
    // there is no manager.
    if (onClosed) onClosed();
}

bool API::IsRewardLoaded() const {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsRewardLoaded();
}

bool API::IsShowingAd() const {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsShowingFullScreen();
}

void API::ShowReward(Ref<Component> owner, std::function<void(bool)> onClosed) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The action must be stored before the show call, because ShowRewardedAd() discards it when no
    // video is ready. The lambda keeps its own copy of `onClosed`, which may be empty.
    ads->SetRewardSuccess(owner, [onClosed] {
        if (onClosed) onClosed(true);
    });
    ads->ShowRewardedAd();
}

// A missing key reads as 0, so ads stay on until the value is exactly 1.
bool API::IsRemoveAds() { return Preferences::global().getInt(PrefsKeys::IsRemoveAds, 0) == 1; }

void API::SetRemoveAds(bool removed) { Preferences::global().setInt(PrefsKeys::IsRemoveAds, removed ? 1 : 0); }

// ---------------------------------------------------------------- store pages

void API::GotoStore() {
    const std::string id = makerStoreId(storeHost, apiInfor.StoreLink);
    logLine("Link:" + id);
    Device::global().openUrl(makerPageAddress(storeHost, id));
}

void API::GotoGame() { Device::global().openUrl(gamePageAddress(storeHost, apiInfor.BundleId)); }

void API::DeleteAllPlayerPref() { Preferences::global().deleteAll(); }

}  // namespace fb
