// A world with the ads layer over the shipped settings, a fresh preferences store, and
// the log captured; stepped at 1/60 s of real time like a headless run.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"
#include "services/ads/API.h"
#include "services/ads/AdManager.h"
#include "services/ads/sdk/AdNetwork.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/FullScreenAd.h"

namespace fb::test {

// A component that only owns callbacks.
class Owner : public Component {};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetGlobal();
        Files::setGlobalRoot(dir.path());
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        AdNetwork::setOutcome(AdsOutcome::fill);
        API::OnFetchCompleted().clear();
    }
    void TearDown() override {
        Preferences::resetGlobal();
        AdNetwork::setOutcome(AdsOutcome::fill);
        Device::global().setWindowed(false);
        API::OnFetchCompleted().clear();
    }

    // The facade and the manager, without the consent step.
    AdManager& createAds() {
        world.createObject("API").addComponent<API>();
        return world.createObject("AdManager").addComponent<AdManager>();
    }
    // Ads started and every first load answered.
    AdManager& startAds(bool nonPersonalized = false) {
        AdManager& ads = createAds();
        ads.InitializeAds(nonPersonalized);
        run(1.0f);
        return ads;
    }
    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
    }
    bool logged(const std::string& line) const { return count(line) > 0; }
    // Index of the first line equal to `line` (lines.size() when absent).
    size_t indexOf(const std::string& line) const {
        return static_cast<size_t>(std::find(log.lines.begin(), log.lines.end(), line) - log.lines.begin());
    }
    AdOverlay* overlay(AdManager& ads) const {
        if (ads.rewardedAd() && ads.rewardedAd()->overlay()) return ads.rewardedAd()->overlay();
        return ads.interstitialAd() ? ads.interstitialAd()->overlay() : nullptr;
    }

    TempDir dir;
    LogCapture log;
    World world;
};

}  // namespace fb::test
