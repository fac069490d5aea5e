/*
 * Checks the ads facade and the manager behind it: removed ads, banner visibility, remote
 * settings, surviving singletons, store pages and the developer panel. Most tests create both
 * objects through the fixture, call the facade as a game would, let time pass and read the
 * manager, the preferences or the captured log. Ad loads are answered after some time, so a test
 * either runs the world first or checks the state before the answer on purpose. The store address
 * functions are tested on plain strings, without a world.
 */
#include "AdsFixture.h"
#include "core/save/PrefsKeys.h"
#include "platform/ui/Text.h"
#include "services/ads/StoreLinks.h"
#include "services/testads/TestAPI.h"
#include "services/ads/sdk/BannerView.h"

namespace fb::test {

TEST(AdsOutcomeNames, ParseExactlyTheFourOutcomes) {
    for (AdsOutcome o : {AdsOutcome::fill, AdsOutcome::nofill, AdsOutcome::fail, AdsOutcome::skip})
        EXPECT_EQ(parseAdsOutcome(adsOutcomeName(o)), o);
    // Near misses in case, punctuation or spacing give no value at all, so a mistyped setting
    // can't pass for one of the outcomes.
    for (const char* bad : {"", "Fill", "no-fill", "fills", " skip"}) EXPECT_EQ(parseAdsOutcome(bad), std::nullopt) << bad;
}

// ---------------------------------------------------------------- removing ads

TEST_F(AdsTest, RemovedAdsStopBannersAndInterstitialsButNotRewardedVideos) {
    // The flag goes into the preferences before a facade object exists, and the manager finds it
    // there when the ads start.
    API::SetRemoveAds(true);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::IsRemoveAds), 1);
    AdManager& ads = startAds();
    EXPECT_FALSE(logged("Creating banner view"));
    EXPECT_FALSE(logged("Loading the interstitial ad."));
    EXPECT_EQ(ads.network().requests().size(), 1u);  // the rewarded video only

    API& api = *API::Instance();
    api.ShowBanner();
    EXPECT_EQ(ads.bannerView(), nullptr);
    int closed = 0;
    api.ShowFull([&] { ++closed; });
    // The callback runs although no ad is shown: a caller that waits for it before going on must
    // not get stuck.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(overlay(ads), nullptr);
    EXPECT_FALSE(logged("Interstitial ad is not ready yet."));  // not even asked

    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    int paid = 0;
    // Adding the flag counts a reward when the callback passes `true`; a call with `false` would
    // leave the sum at 0.
    api.ShowReward(owner, [&](bool ok) { paid += ok; });
    // Nine seconds are enough for the rewarded video to play through and pay.
    run(9.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AdsRemovedAfterLoadingShowNoBannerAndNoInterstitial) {
    AdManager& ads = startAds();
    API::SetRemoveAds(true);
    API& api = *API::Instance();
    api.ShowBanner();
    EXPECT_FALSE(ads.bannerView()->isVisible());
    int closed = 0;
    api.ShowFull([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(overlay(ads), nullptr);
    // The interstitial loaded earlier stays ready: removing ads stops it from being shown but
    // doesn't throw it away.
    EXPECT_TRUE(ads.interstitialAd()->canShowAd());
    API::SetRemoveAds(false);
    // The default of -1 tells a stored 0 from a missing key, so this proves that the flag was
    // written and not erased.
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::IsRemoveAds, -1), 0);
    EXPECT_FALSE(API::IsRemoveAds());
}

// ---------------------------------------------------------------- banner

TEST_F(AdsTest, TheBannerShowsAndHidesOnRequest) {
    AdManager& ads = startAds();
    API& api = *API::Instance();
    api.ShowBanner();
    EXPECT_TRUE(ads.isShowingBanner);
    EXPECT_TRUE(ads.bannerView()->isVisible());
    ASSERT_NE(ads.bannerView()->strip(), nullptr);
    EXPECT_TRUE(ads.bannerView()->strip()->activeInHierarchy());
    api.HideBanner();
    EXPECT_TRUE(logged("Call hide banner"));
    EXPECT_FALSE(ads.isShowingBanner);
    EXPECT_FALSE(ads.bannerView()->isVisible());
    // The strip's object is still there after hiding and is just inactive, so it can be asked for
    // its state.
    EXPECT_FALSE(ads.bannerView()->strip()->activeInHierarchy());
}

TEST_F(AdsTest, ABannerWantedBeforeItLoadedShowsWhenItLoads) {
    AdManager& ads = createAds();
    ads.InitializeAds(false);
    run(0.1f);  // the view exists, its ad is on the way
    // The request comes before the ad has loaded. It has to be remembered, since nothing asks
    // again before the banner appears.
    API::Instance()->ShowBanner();
    EXPECT_FALSE(ads.bannerView()->isVisible());
    run(1.0f);
    EXPECT_TRUE(ads.bannerView()->isVisible());
}

TEST_F(AdsTest, AFailedBannerLoadIsLoggedAndNotRetried) {
    struct Case {
        AdsOutcome outcome;
        std::string error;
    };
    for (const Case& c : {Case{AdsOutcome::nofill, "Code: 3, Message: No fill."},
                          Case{AdsOutcome::fail, "Code: 0, Message: Internal error."}}) {
        SCOPED_TRACE(adsOutcomeName(c.outcome));
        AdNetwork::setOutcome(c.outcome);
        AdManager& ads = startAds();
        // Ten more seconds give a retry time to happen; the exact count of 1 would then fail.
        run(10.0f);
        EXPECT_EQ(count("Banner view failed to load an ad with error : " + c.error), 1);
        API::Instance()->ShowBanner();
        EXPECT_FALSE(ads.bannerView()->isVisible());
        // The first manager outlives later ones, so without this the next turn's manager would be
        // the copy that goes.
        world.destroy(ads.object());  // the next case starts a manager of its own
    }
    // The log runs on across both cases. The error texts differ, so each counts once, while this
    // shared line adds up to one load per case.
    EXPECT_EQ(count("Loading banner ad."), 2);
}

// ---------------------------------------------------------------- remote settings

TEST_F(AdsTest, FetchListenersRunTwiceOnceTheFlagIsSetAndOnlyWhileTheirOwnerLives) {
    createAds();
    API::Instance()->IsRemoteFetchCompleted = false;  // held back until the test sets it
    Object& gone = world.createObject("Gone");
    Owner& alive = world.createObject("Alive").addComponent<Owner>();
    int aliveCalls = 0, goneCalls = 0;
    // A listener is tied to an owner component. Destroying that owner before the flag is set must
    // silence the listener, which is what the second registration is for.
    API::OnFetchCompleted().add(alive, [&] { ++aliveCalls; });
    API::OnFetchCompleted().add(gone.addComponent<Owner>(), [&] { ++goneCalls; });
    run(0.5f);
    EXPECT_EQ(aliveCalls, 0);  // not before the flag is set
    world.destroy(gone);
    API::Instance()->IsRemoteFetchCompleted = true;
    run(0.1f);
    // A single completed fetch calls the listener twice, so handlers must bear being run again.
    // The further half second shows that the calls stop there.
    EXPECT_EQ(aliveCalls, 2);
    EXPECT_EQ(goneCalls, 0);
    run(0.5f);
    EXPECT_EQ(aliveCalls, 2);
}

// ---------------------------------------------------------------- singletons

TEST_F(AdsTest, TheFirstFacadeAndManagerSurviveSceneLoadsAndLaterCopiesGo) {
    // This scene builds a new facade and manager on each load, so later loads put copies next to
    // the first pair.
    world.registerScene(1, [](World& w) {
        w.createObject("API").addComponent<API>();
        w.createObject("AdManager").addComponent<AdManager>();
    });
    world.registerScene(2, [](World& w) { w.createObject("Level"); });
    world.loadSceneAsync(1);
    run(0.1f);
    Ref<API> api(API::Instance());
    Ref<AdManager> ads(AdManager::Instance());
    ASSERT_TRUE(api && ads);
    // The instances must stay the same both in a scene that lacks these objects and in one that
    // builds them again.
    for (int scene : {2, 1, 2}) {
        world.loadSceneAsync(scene);
        run(0.1f);
        EXPECT_EQ(API::Instance(), api.get());
        EXPECT_EQ(AdManager::Instance(), ads.get());
    }
    world.loadSceneAsync(1);
    run(0.1f);
    int managers = 0;
    // `Instance()` would look right even with a spare copy left in the world, so the root objects
    // are counted as well.
    for (Object* o : world.roots()) managers += o->getComponent<AdManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

// ---------------------------------------------------------------- store pages

TEST(StoreLinks, GamePageGetsTheAppPagePrefixOnce) {
    const std::string host = "https://store.host";
    EXPECT_EQ(gamePageAddress(host, "com.five.blades"), "https://store.host/store/apps/details?id=com.five.blades");
    // A full page address comes out unchanged instead of getting the prefix twice, and the
    // trailing carriage return is dropped.
    EXPECT_EQ(gamePageAddress(host, "https://store.host/store/apps/details?id=com.five.blades\r"),
              "https://store.host/store/apps/details?id=com.five.blades");
}

TEST(StoreLinks, MakerPageIsNumericForAnIdWithDigitsAndNamedOtherwise) {
    const std::string host = "https://store.host";
    struct Case {
        std::string link, id, address;
    };
    const Case cases[] = {
        {"5700313618786177705", "5700313618786177705", "https://store.host/store/apps/dev?id=5700313618786177705"},
        {"https://store.host/store/apps/dev?id=123\r", "123\r", "https://store.host/store/apps/dev?id=123"},
        {"Blade Works", "Blade Works", "https://store.host/store/apps/developer?id=Blade Works"},
        {"https://store.host/store/apps/developer?id=Blade", "https://store.host/store/apps/developer?id=Blade",
         "https://store.host/store/apps/developer?id=Blade"},
    };
    // The two functions are chained as the facade needs them: one takes the id out of a link, the
    // other builds the address. The id may keep its carriage return ("123\r"), which goes when the
    // address is built. A `developer` link isn't cut down to an id but passes through both steps
    // whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(makerStoreId(host, c.link), c.id);
        EXPECT_EQ(makerPageAddress(host, c.id), c.address);
    }
}

TEST_F(AdsTest, TheFacadeOpensTheStorePagesOfItsSettings) {
    createAds();
    API& api = *API::Instance();
    api.GotoGame();
    EXPECT_EQ(Device::global().openedUrls().back(), "https://play.google.com/store/apps/details?id=com.fiveblades.game");
    // The link is replaced while the facade is running, so this also shows that the settings are
    // read when the page is opened. The log has the bare id, 42, while the opened address is
    // complete again.
    api.apiInfor.StoreLink = "https://play.google.com/store/apps/dev?id=42";
    api.GotoStore();
    EXPECT_TRUE(logged("Link:42"));
    EXPECT_EQ(Device::global().openedUrls().back(), "https://play.google.com/store/apps/dev?id=42");
}

TEST_F(AdsTest, DeletingAllPreferencesClearsEveryKey) {
    createAds();
    API::SetRemoveAds(true);
    // A key unrelated to ads shows that the call empties the whole store and not just the ads' own
    // entries.
    Preferences::global().setString("Other", "x");
    API::Instance()->DeleteAllPlayerPref();
    EXPECT_FALSE(Preferences::global().hasKey(PrefsKeys::IsRemoveAds));
    EXPECT_FALSE(Preferences::global().hasKey("Other"));
}

// ---------------------------------------------------------------- developer panel

TEST_F(AdsTest, TheDeveloperPanelTellsWhatItAskedAndWhatCameBack) {
    startAds();
    Object& canvas = world.createObject("Canvas");
    TestAPI& panel = TestAPI::build(canvas);
    // Reads the label anew on each call, since the panel's callbacks rewrite it.
    auto status = [&] { return panel.TxtStatus->text; };
    panel.OnShowBanner();
    EXPECT_EQ(status(), "Call show banner!");
    panel.OnHideBanner();
    EXPECT_EQ(status(), "Call hide banner!");
    panel.OnShowFull();
    EXPECT_EQ(status(), "Show full closed!");  // the callback runs at once
    // Leaves time for the full-screen ad before the rewarded one is asked for.
    run(6.0f);
    panel.OnShowReward();
    // Unlike the full-screen case, this callback comes later, so the text of the request can still
    // be seen here and is replaced during the nine seconds that follow.
    EXPECT_EQ(status(), "Call show reward!");
    run(9.0f);
    EXPECT_EQ(status(), "Show reward finish & closed!");
    panel.OnGotoGame();
    EXPECT_EQ(status(), "Call go to game!");
    panel.OnGotoStore();
    EXPECT_EQ(status(), "Call go to store!");
    // The default store link is a name and not a number, and it is logged as it stands.
    EXPECT_TRUE(logged("Link:Five Blades Studio"));
}

}  // namespace fb::test
