/*
 * Runs the ad manager against a simulated network and checks what the player sees, what the log
 * says and which callbacks run. Settings such as the network outcome or windowed mode are made
 * before startAds, because starting already requests the first ads. A test then asks for an ad
 * through the API facade, moves the world on with run(seconds) and looks at the overlay on screen.
 * The two tables of cases put each full screen format through the outcomes fill, skip, nofill and
 * fail, and the single tests cover the minimum gap, event order, pausing, dead owners and the
 * window buttons.
 */
#include "AdsFixture.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/ads/sdk/AdOverlay.h"
#include "services/ads/sdk/OverlayUi.h"

namespace fb::test {

namespace {
// The ending shared by both formats; the case tables put "Interstitial ad " or "Rewarded ad " in
// front of it.
const std::string kShowFailed =
    "failed to open full screen content with error : Code: 1, Message: The ad failed to show full screen content.";
}

TEST_F(AdsTest, StartingLoadsBannerInterstitialAndRewardedInThatOrder) {
    AdManager& ads = startAds();
    const std::vector<std::string> asked = {"Creating banner view",         "Loading banner ad.",
                                            "Using PERSONALIZED ads",       "Loading the interstitial ad.",
                                            "Using PERSONALIZED ads",       "Loading the rewarded ad.",
                                            "Using PERSONALIZED ads"};
    const size_t first = indexOf(asked[0]);
    // Stops the test before the slice below could run past the end of the log.
    ASSERT_LE(first + asked.size(), log.lines.size());
    // The seven lines must follow each other directly, so an extra line logged between two of them
    // fails the test as well as a wrong order.
    EXPECT_EQ(std::vector<std::string>(log.lines.begin() + first, log.lines.begin() + first + asked.size()), asked);
    EXPECT_TRUE(logged("Banner view loaded an ad with response : "
                       "{ResponseId: house-1, Adapter: HouseAds, Unit: fiveblades-house/banner}"));
    EXPECT_TRUE(logged("Interstitial ad loaded with response : "
                       "{ResponseId: house-2, Adapter: HouseAds, Unit: fiveblades-house/interstitial}"));
    EXPECT_TRUE(logged("Rewarded ad loaded with response : "
                       "{ResponseId: house-3, Adapter: HouseAds, Unit: fiveblades-house/rewarded}"));

    // The unit ids come from the settings file; personalised requests carry no extras.
    const auto& requests = ads.network().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].unitId, "fiveblades-house/banner");
    EXPECT_EQ(requests[1].unitId, "fiveblades-house/interstitial");
    EXPECT_EQ(requests[2].unitId, "fiveblades-house/rewarded");
    for (const auto& r : requests) EXPECT_TRUE(r.request.extras.empty());
    EXPECT_EQ(ads.network().appId(), "fiveblades-house-app");
    EXPECT_TRUE(ads.network().raiseEventsOnMainThread);

    // A banner nobody asked for is hidden as soon as it loads.
    ASSERT_NE(ads.bannerView(), nullptr);
    EXPECT_TRUE(ads.bannerView()->isLoaded());
    EXPECT_FALSE(ads.bannerView()->isVisible());
    EXPECT_TRUE(API::Instance()->IsRewardLoaded());

    // Only the first start counts.
    ads.InitializeAds(true);
    run(1.0f);
    // The second start passed true, so an unchanged nonPersonalized flag and request count show
    // that its argument was ignored too, not just its loading.
    EXPECT_EQ(ads.network().initializeCount(), 1);
    EXPECT_FALSE(ads.nonPersonalized);
    EXPECT_EQ(ads.network().requests().size(), 3u);
}

TEST_F(AdsTest, NonPersonalisedAdsAskWithNpaOnEveryRequest) {
    AdManager& ads = startAds(true);
    EXPECT_EQ(count("Using NON-PERSONALIZED ads"), 3);
    EXPECT_EQ(count("Using PERSONALIZED ads"), 0);
    ASSERT_EQ(ads.network().requests().size(), 3u);
    // Comparing the whole map means that npa must be there and that no other extra may travel with
    // it.
    for (const auto& r : ads.network().requests()) EXPECT_EQ(r.request.extras, (std::map<std::string, std::string>{{"npa", "1"}}));
}

// ---------------------------------------------------------------- interstitial outcomes

struct FullCase {
    AdsOutcome outcome;
    bool shows;            // an overlay comes up
    float stillUpAt;       // it is still on screen this long after the call
    // Counted from the call like stillUpAt, so the test runs only the difference between the two
    // for its second step.
    float goneBy;          // ... and gone by then
    std::string line;      // a line the case must log
};

// GoogleTest finds this by the argument's namespace, so it has to stay in fb::test beside the
// struct; failures then name the outcome instead of dumping bytes.
void PrintTo(const FullCase& c, std::ostream* os) { *os << adsOutcomeName(c.outcome); }

class FullScreenOutcome : public AdsTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullScreenOutcome, ClosedCallbackRunsAtOnceAndTheAdPlaysAsTheOutcomeSays) {
    const FullCase& c = GetParam();
    // Must come before startAds, since the ad shown below is the one requested during the start.
    AdNetwork::setOutcome(c.outcome);
    AdManager& ads = startAds();
    int closed = 0;
    API::Instance()->ShowFull([&] { ++closed; });
    EXPECT_EQ(closed, 1);  // in the same call, before the ad is gone
    EXPECT_EQ(overlay(ads) != nullptr, c.shows);
    if (c.shows) {
        EXPECT_TRUE(logged("Showing interstitial ad."));
        run(c.stillUpAt);
        EXPECT_NE(overlay(ads), nullptr);
        // For fill this is 5.5 - 4.5 = 1 second more, so the overlay has to close between those
        // two moments.
        run(c.goneBy - c.stillUpAt);
        EXPECT_EQ(overlay(ads), nullptr);
        EXPECT_EQ(count("Loading the interstitial ad."), 2);  // the next one follows a close
        // Gives the replacement ad time to finish loading; at the close it has only been asked
        // for.
        run(1.0f);
        EXPECT_TRUE(ads.interstitialAd() && ads.interstitialAd()->canShowAd());
    } else {
        // Longer than an interstitial that does show stays up, so a late retry or a stray close
        // event would have turned up by now.
        run(10.0f);
        EXPECT_EQ(count("Loading the interstitial ad."), 1);  // a failure is not retried
        EXPECT_EQ(count("Interstitial Ad full screen content closed."), 0);
    }
    EXPECT_TRUE(logged(c.line));
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, FullScreenOutcome,
    ::testing::Values(FullCase{AdsOutcome::fill, true, 4.5f, 5.5f, "Interstitial Ad full screen content closed."},
                      FullCase{AdsOutcome::skip, true, 2.5f, 3.5f, "Interstitial Ad full screen content closed."},
                      FullCase{AdsOutcome::nofill, false, 0, 0,
                               "interstitial ad failed to load an ad with error : Code: 3, Message: No fill."},
                      FullCase{AdsOutcome::fail, false, 0, 0, "Interstitial ad " + kShowFailed}),
    [](const auto& info) { return std::string(adsOutcomeName(info.param.outcome)); });

// A second interstitial within the gap is not shown, and its caller goes on at once; once
// the gap has passed the next one shows.
TEST_F(AdsTest, InterstitialsKeepTheirMinimumGap) {
    AdManager& ads = startAds();
    EXPECT_EQ(ads.interstitialMinGap, 60.0f);
    int closed = 0;
    API::Instance()->ShowFull([&] { ++closed; });
    EXPECT_NE(overlay(ads), nullptr);
    run(7.0f);  // played, closed, the next one loaded
    ASSERT_EQ(overlay(ads), nullptr);
    ASSERT_TRUE(ads.interstitialAd() && ads.interstitialAd()->canShowAd());
    API::Instance()->ShowFull([&] { ++closed; });
    // The refused call still ran its callback at once, so a game flow waiting on it cannot get
    // stuck.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(overlay(ads), nullptr);
    EXPECT_EQ(count("Showing interstitial ad."), 1);
    // 7 + 54 = 61 s since the first showing, just past the gap of 60. The ad closed some seconds
    // after it opened, so a gap counted from the close would still refuse here, as would one
    // restarted by the refused call at 7 s.
    run(54.0f);
    API::Instance()->ShowFull();
    EXPECT_NE(overlay(ads), nullptr);
    EXPECT_EQ(count("Showing interstitial ad."), 2);
}

TEST_F(AdsTest, AnInterstitialThatIsNotReadySaysSo) {
    AdNetwork::setOutcome(AdsOutcome::nofill);
    startAds();
    API::Instance()->ShowFull();
    EXPECT_EQ(count("Interstitial ad is not ready yet."), 1);
    // A shown ad cannot be shown twice.
    AdNetwork::setOutcome(AdsOutcome::fail);
    // The old manager has already made its requests under nofill; a new one has to start for the
    // fail outcome to meet a loaded ad.
    world.destroy(*world.find("AdManager"));
    AdManager& ads = startAds();
    API::Instance()->ShowFull();
    // The first call uses up the loaded ad although it fails to open, so only this second one adds
    // a "not ready" line and takes the count from 1 to 2.
    API::Instance()->ShowFull();
    EXPECT_EQ(count("Interstitial ad is not ready yet."), 2);
    EXPECT_FALSE(ads.interstitialAd()->canShowAd());
}

// ---------------------------------------------------------------- rewarded outcomes

struct RewardCase {
    AdsOutcome outcome;
    bool loaded;       // IsRewardLoaded before the showing
    bool shows;        // an overlay comes up
    bool pays;         // the callback runs (with true)
    std::string line;  // a line the case must log
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << adsOutcomeName(c.outcome); }

class RewardedOutcome : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedOutcome, OnlyAVideoWatchedToItsEndPays) {
    const RewardCase& c = GetParam();
    AdNetwork::setOutcome(c.outcome);
    AdManager& ads = startAds();
    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    EXPECT_EQ(API::Instance()->IsRewardLoaded(), c.loaded);
    // Keeps the values as well as the number of calls, so a callback run with false would fail the
    // comparison instead of passing for silence.
    std::vector<bool> calls;
    API::Instance()->ShowReward(owner, [&](bool ok) { calls.push_back(ok); });
    EXPECT_EQ(overlay(ads) != nullptr, c.shows);
    run(7.5f);
    EXPECT_TRUE(calls.empty());  // never before the video's end (8 s)
    // 7.5 + 1 = 8.5 s, just past the video's end, when the overlay must be gone and the reward
    // paid.
    run(1.0f);
    EXPECT_EQ(overlay(ads), nullptr);
    EXPECT_EQ(calls, c.pays ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_TRUE(logged(c.line));
    // A showing is followed by a second load; a video that never came up leaves the count at the
    // one made during the start.
    EXPECT_EQ(count("Loading the rewarded ad."), c.shows ? 2 : 1);
    run(10.0f);
    EXPECT_EQ(calls.size(), c.pays ? 1u : 0u);  // at most once
}

// nofill and fail differ before the showing: without a fill nothing is loaded, while a failing ad
// reports itself as loaded and refuses only when opened. The digit ending the closed line is 1 if
// the reward was earned and 0 if not.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedOutcome,
    ::testing::Values(RewardCase{AdsOutcome::fill, true, true, true, "Rewarded ad full screen content closed. 1"},
                      RewardCase{AdsOutcome::skip, true, true, false, "Rewarded ad full screen content closed. 0"},
                      RewardCase{AdsOutcome::nofill, false, false, false, "reward ad not ready"},
                      RewardCase{AdsOutcome::fail, true, false, false, "Rewarded ad " + kShowFailed}),
    [](const auto& info) { return std::string(adsOutcomeName(info.param.outcome)); });

TEST_F(AdsTest, AWatchedVideoLogsItsEventsInOrderAndTheNextOneLoads) {
    AdManager& ads = startAds();
    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    API::Instance()->ShowReward(owner, [](bool) {});
    run(9.0f);
    const std::vector<std::string> events = {
        "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
        "Rewarded ad paid 1500 USD.",              "Rewarded ad rewarded the user. Type: Reward, amount: 1.",
        "Rewarded ad full screen content closed. 1"};
    // Other lines may stand between these events; only their order counts. The second check is
    // needed because an index past the end of the log would satisfy the order check alone.
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_LT(indexOf(events[i - 1]), indexOf(events[i])) << events[i];
        EXPECT_LT(indexOf(events[i]), log.lines.size()) << events[i];
    }
    EXPECT_EQ(ads.amountReward, 1);
    EXPECT_TRUE(API::Instance()->IsRewardLoaded());
}

TEST_F(AdsTest, AVideoPlaysOnInRealTimeWhileTheGameIsPaused) {
    startAds();
    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    int paid = 0;
    API::Instance()->ShowReward(owner, [&](bool) { ++paid; });
    // Set after the showing, so the whole video runs at time scale zero; on scaled time it would
    // never reach its end and paid would stay 0.
    world.time().setTimeScale(0.0f);
    run(9.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ACallbackWhoseOwnerDiedIsNeverCalled) {
    startAds();
    Object& owner = world.createObject("Revive popup");
    int calls = 0;
    API::Instance()->ShowReward(owner.addComponent<Owner>(), [&](bool) { ++calls; });
    run(2.0f);
    // Two seconds into an eight second video, so the owner is gone well before the reward is due.
    world.destroy(owner);  // e.g. its scene unloaded during the video
    run(8.0f);
    // Without this check a video that never earned its reward would also leave calls at 0 and
    // prove nothing about the owner.
    EXPECT_TRUE(logged("Rewarded ad full screen content closed. 1"));  // the video paid
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsTest, ACallbackLeftByAVideoThatWasNotReadyNeverRunsLater) {
    AdNetwork::setOutcome(AdsOutcome::nofill);
    AdManager& ads = startAds();
    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    int calls = 0;
    API::Instance()->ShowReward(owner, [&](bool) { ++calls; });
    // A video that loads later and is shown by the manager itself pays nobody.
    AdNetwork::setOutcome(AdsOutcome::fill);
    ads.isLoadingRewardAd = false;
    ads.LoadRewardedAd();
    run(1.0f);
    // Goes to the manager directly and hands over no callback, so calls could only rise through
    // the one left from the refused showing.
    ads.ShowRewardedAd();
    run(9.0f);
    EXPECT_TRUE(logged("Rewarded ad full screen content closed. 1"));
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------- in a window

TEST_F(AdsTest, InAWindowThePlayerClosesAFinishedVideoAndMaySkipIt) {
    Device::global().setWindowed(true);
    AdManager& ads = startAds();
    Owner& owner = world.createObject("Owner").addComponent<Owner>();
    int paid = 0;
    API::Instance()->ShowReward(owner, [&](bool) { ++paid; });
    run(0.5f);
    AdOverlay* o = overlay(ads);
    ASSERT_NE(o, nullptr);
    o->pressAd();
    EXPECT_TRUE(logged("Rewarded ad was clicked."));
    // 9.5 s in all, past the eight second end; in a window the overlay stays up until its corner
    // button is pressed.
    run(9.0f);  // over, but nobody pressed "Close"
    ASSERT_EQ(overlay(ads), o);
    Object* corner = o->object().findChild("Corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(buttonLabel(*corner)->text, "Close");
    // Reaching the end is not enough here: the reward is held back until the player closes the ad.
    EXPECT_EQ(paid, 0);
    corner->getComponent<Button>()->click();
    // No run lies between the click and this check, so the payment has to happen inside the click
    // itself.
    EXPECT_EQ(paid, 1);

    // The next video, skipped by the player.
    run(1.0f);
    API::Instance()->ShowReward(owner, [&](bool) { ++paid; });
    run(3.0f);
    ASSERT_NE(overlay(ads), nullptr);
    // Looked up again because this is a new overlay; the corner found earlier belonged to the one
    // already closed.
    Object* skip = overlay(ads)->object().findChild("Corner");
    EXPECT_EQ(buttonLabel(*skip)->text, "Skip");
    skip->getComponent<Button>()->click();
    EXPECT_EQ(overlay(ads), nullptr);
    // 3 + 9 = 12 s after the opening, so a payment still timed for the skipped video's end would
    // have shown by now.
    run(9.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(logged("Rewarded ad full screen content closed. 0"));
}

TEST_F(AdsTest, AnInterstitialCannotBeSkippedBeforeItsSkipButtonShows) {
    Device::global().setWindowed(true);
    AdManager& ads = startAds();
    API::Instance()->ShowFull();
    run(1.0f);
    AdOverlay* o = overlay(ads);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->object().findChild("Corner")->activeSelf());
    // Calls the overlay directly, past the hidden button, so the overlay itself has to refuse an
    // early press.
    o->pressCorner();
    EXPECT_EQ(overlay(ads), o);
    // 1 + 1.5 = 2.5 s, beyond the two seconds after which a skip is allowed.
    run(1.5f);
    o->pressCorner();  // skipped after 2 s
    EXPECT_EQ(overlay(ads), nullptr);
    EXPECT_TRUE(logged("Interstitial Ad full screen content closed."));
}

}  // namespace fb::test
