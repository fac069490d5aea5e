// The ads facade: whatever in the game shows an ad, asks whether a rewarded video
// is ready, removes ads or opens a store page goes through `API::Instance()`.
// A process-wide singleton: the first instance stays and survives scene loads.
//
//   if (API* api = API::Instance()) api->ShowFull([this] { OpenPause(); });
//   if (API* api = API::Instance()) api->ShowReward(*this, [this](bool ok) { Revive(); });
#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneSlot.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/OwnedCallbacks.h"

namespace fb {

class API : public Component {
public:
    static API* Instance() { return Slot::get(); }

    ApiInfor apiInfor;                    // the store pages (from the settings file)
    std::string storeHost;                // the app store's web address
    bool IsRemoteFetchCompleted = false;  // remote settings are ready (a settings value)

    // Listeners for the moment remote settings are ready; each runs twice (two waits).
    static OwnedCallbacks& OnFetchCompleted();

    void onCreated() override;
    void onStart() override;

    // The banner, unless ads are removed (nothing while no banner view exists yet).
    void ShowBanner();
    // Always allowed; logs "Call hide banner".
    void HideBanner();
    // Shows the interstitial unless ads are removed, then runs `onClosed` at once, in
    // this call, whether an ad was shown, was not ready or ads are removed.
    void ShowFull(std::function<void()> onClosed = {});
    // A rewarded video is loaded and can be shown.
    bool IsRewardLoaded() const;
    // A full-screen ad is on screen: the back key belongs to it, not to the game under it.
    bool IsShowingAd() const;
    // Shows the rewarded video. `onClosed(true)` runs at most once, when the video closed
    // after it was watched to its end, and only while `owner` lives. A video that was not
    // ready ("reward ad not ready"), was skipped or failed to open never calls back.
    // Removing ads does not stop rewarded videos.
    void ShowReward(Ref<Component> owner, std::function<void(bool)> onClosed);

    // "IsRemoveAds" = 1 in the preferences store.
    static bool IsRemoveAds();
    static void SetRemoveAds(bool removed);

    // The maker's page in the app store (logs "Link:" and the maker's id).
    void GotoStore();
    // This game's page in the app store.
    void GotoGame();
    // Deletes every key of the preferences store (developer reset).
    void DeleteAllPlayerPref();

    // This is the Android build: store pages are the Android store's.
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }

private:
    using Slot = SceneSlot<API, SlotRule::process>;
    Routine WaitForRemoteSettings();
};

}  // namespace fb
