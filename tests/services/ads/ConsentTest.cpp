/*
 * Checks the consent step that stands before the ads: which answers and failures start them, and
 * whether their requests ask for non-personalised ads. A table of cases runs through one
 * parameterised test, which builds the services, swaps in the case's settings and lets time pass.
 * Two further tests cover a player answering the form by hand and scenes that build the services
 * again. Settings have to be in place before the next world step, when the consent step starts.
 */
#include "AdsFixture.h"
#include "platform/ui/Selectable.h"
#include "services/ads/AdsServices.h"
#include "services/ads/ConsentManager.h"

namespace fb::test {

namespace {
// The consent step with `settings`, on the objects the game creates.
ConsentManager& createWithConsent(World& world, const ConsentSettings& settings) {
    // The consent step sits on the same object as the ad manager, so it is reached through the
    // manager's instance.
    createAdsServices(world);
    ConsentManager* consent = AdManager::Instance()->object().getComponent<ConsentManager>();
    consent->settings = settings;  // before it starts (next frame)
    return *consent;
}

ConsentSettings consentWith(std::string status, bool formAvailable) {
    ConsentSettings s;
    s.status = std::move(status);
    s.formAvailable = formAvailable;
    // A short answer time lets a shown form finish well within the three seconds that the table
    // test runs.
    s.answerSeconds = 1.0f;
    return s;
}
}  // namespace

struct ConsentCase {
    std::string name;
    ConsentSettings settings;
    bool starts;           // the ads start
    bool nonPersonalized;  // ... asking with "npa" = "1"
    bool formShown;
    std::string line;      // a line the case must log (empty: none)
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

// `AdsTest` already derives from `::testing::Test`, so just the parameter interface is added here;
// `TestWithParam` would bring in a second `Test` base.
class ConsentOutcome : public AdsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentOutcome, TheConsentStepStartsTheAdsAsTheAnswersSay) {
    const ConsentCase& c = GetParam();
    ConsentManager& consent = createWithConsent(world, c.settings);
    run(3.0f);
    AdManager& ads = *AdManager::Instance();
    EXPECT_EQ(ads.isInitializeAds, c.starts);
    EXPECT_EQ(ads.network().initializeCount(), c.starts ? 1 : 0);
    if (c.starts) {
        EXPECT_EQ(ads.nonPersonalized, c.nonPersonalized);
        // The banner, the interstitial and the rewarded video send one request each. The exact
        // number matters: with no requests, the loop below would pass without checking anything.
        ASSERT_EQ(ads.network().requests().size(), 3u);
        for (const auto& r : ads.network().requests())
            EXPECT_EQ(r.request.extras.count("npa") == 1 && r.request.extras.at("npa") == "1", c.nonPersonalized);
        // The choice is logged once per request, so the count must match the three requests above.
        EXPECT_EQ(count(c.nonPersonalized ? "Using NON-PERSONALIZED ads" : "Using PERSONALIZED ads"), 3);
    }
    EXPECT_EQ(consent.information()->formsShown(), c.formShown ? 1 : 0);
    if (!c.line.empty()) {
        EXPECT_TRUE(logged(c.line));
    }
}

namespace {
// Like the other helpers here, this one starts from a required consent with a form available, so
// the flow gets as far as the step that is meant to fail.
ConsentSettings updateFails() {
    ConsentSettings s = consentWith("required", true);
    s.updateError = "offline";
    return s;
}
ConsentSettings loadFails() {
    ConsentSettings s = consentWith("required", true);
    s.formLoadError = "no form today";
    return s;
}
// The load ends with neither a form nor an error, a result that a check for errors alone would
// miss.
ConsentSettings noFormNoError() {
    ConsentSettings s = consentWith("required", true);
    s.formMissing = true;
    return s;
}
ConsentSettings answered(bool consents) {
    ConsentSettings s = consentWith("required", true);
    s.answerConsents = consents;
    return s;
}
ConsentSettings showFails() {
    ConsentSettings s = consentWith("required", true);
    s.formShowError = "busy";
    return s;
}
}  // namespace

// The status alone doesn't decide: `notRequired` expects personalised ads when no form is
// available and non-personalised ones when there is a form. The last argument builds the test
// names from `name`, so names must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ads, ConsentOutcome,
    ::testing::Values(
        // Every failure, and a form that never came, starts the ads non-personalised (fails closed).
        ConsentCase{"UpdateFails", updateFails(), true, true, false, "Consent info update failed: offline"},
        ConsentCase{"NoFormAvailable", consentWith("required", false), true, true, false, ""},
        ConsentCase{"NoFormAvailableNotRequired", consentWith("notRequired", false), true, false, false, ""},
        ConsentCase{"NoFormAvailableObtained", consentWith("obtained", false), true, false, false, ""},
        ConsentCase{"FormLoadFails", loadFails(), true, true, false, "Consent form load failed: no form today"},
        ConsentCase{"NoFormNoError", noFormNoError(), true, true, false, ""},
        ConsentCase{"NotRequired", consentWith("notRequired", true), true, true, false, ""},
        ConsentCase{"Obtained", consentWith("obtained", true), true, false, false, ""},
        ConsentCase{"RequiredAndGiven", answered(true), true, false, true, ""},
        ConsentCase{"RequiredAndRefused", answered(false), true, true, true, ""},
        ConsentCase{"FormShowFails", showFails(), true, true, false, "Consent form show failed: busy"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsTest, TheAdsWaitForTheFormAndThePlayerMayAnswerIt) {
    // The fixture's `TearDown` sets this back, as the device object is shared between tests.
    Device::global().setWindowed(true);
    ConsentSettings s = consentWith("required", true);
    // With 30 s before the form answers by itself, an answer within the first seconds can only
    // come from the click below.
    s.answerSeconds = 30.0f;
    ConsentManager& consent = createWithConsent(world, s);
    run(1.0f);
    ASSERT_NE(consent.form(), nullptr);
    Object* form = consent.form()->overlay();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(AdManager::Instance()->isInitializeAds);
    form->findDescendant("DoNotConsent")->getComponent<Button>()->click();
    // The click takes the form away at once, while the ads are checked after a few more frames.
    EXPECT_EQ(consent.form()->overlay(), nullptr);
    run(0.1f);
    EXPECT_TRUE(AdManager::Instance()->isInitializeAds);
    EXPECT_TRUE(AdManager::Instance()->nonPersonalized);
    // 40 s go past the form's own 30 s, so a late answer would show up as a second initialisation.
    run(40.0f);  // the form's own answer never comes: it is gone
    EXPECT_EQ(AdManager::Instance()->network().initializeCount(), 1);
}

TEST_F(AdsTest, TheAdsStartAtMostOnceHoweverOftenTheStartSceneIsBuilt) {
    world.registerScene(1, [](World& w) { createAdsServices(w); });
    world.registerScene(2, [](World& w) { w.createObject("Level"); });
    // The order covers leaving the start scene, coming back to it, and loading it again while it
    // is the current one.
    for (int scene : {1, 2, 1, 1}) {
        world.loadSceneAsync(scene);
        run(1.0f);
    }
    int consentSteps = 0;
    for (Object* o : world.roots()) consentSteps += o->getComponent<ConsentManager>() ? 1 : 0;
    EXPECT_EQ(consentSteps, 1);
    // Another consent step of its own still cannot start the ads twice.
    world.createObject("Consent again").addComponent<ConsentManager>();
    run(1.0f);
    AdManager& ads = *AdManager::Instance();
    // Counting over the whole run catches a second start even where the flags would look the same
    // after one start or two.
    EXPECT_EQ(ads.network().initializeCount(), 1);
    EXPECT_EQ(count("Creating banner view"), 1);
    EXPECT_EQ(count("Loading the rewarded ad."), 1);
}

}  // namespace fb::test
