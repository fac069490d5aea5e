// The reward screens played through the map's buttons: the daily gift, the free rewards
// by video, the gift code panel, the achievements and daily quests; each claim paid once,
// on disk before its popup closes, and each screen's picture.
#include <any>

#include "MenuFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "data/rewards/DailyGift.h"
#include "data/wallet/Wallet.h"
#include "menu/hub/RewardPopup.h"
#include "menu/map/SelectLevel.h"
#include "menu/rewards/DailyGiftUI.h"
#include "platform/store/Files.h"
#include "platform/ui/InputField.h"
#include "services/ads/AdManager.h"
#include "services/ads/API.h"
#include "services/ads/sdk/AdNetwork.h"
#include "support/LayoutCheck.h"
#include "support/SceneShot.h"

namespace fb::test {

// Plays the reward screens from the map and checks claims by the wallet's balance, by the value a
// fresh Preferences reads from disk, and by what the screen shows afterwards. openMap loads the
// menu, shows the map and declines the starter pack; from there taps open the popups and the back
// key closes them one at a time, top first. Videos follow the outcome set on AdNetwork, which is
// process-wide and restored in TearDown. Waiting periods pass only when a test advances the manual
// clock. The derived RewardPictures walks the same screens once per language and adds the check
// that texts fit their boxes.
class RewardScreens : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AdNetwork::setOutcome(AdsOutcome::fill);
        API::OnFetchCompleted().clear();
        // Registers the menu scene again under the same name as the base fixture, with the API and
        // the ad manager created ahead of buildMenuScreens. A change to the object list in
        // MenuFixture has to be repeated here.
        world->registerScene(kSceneMenu, [](World& w) {
            w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
            w.createObject("SoundManager").addComponent<SoundManager>();
            w.createObject("MapControl").addComponent<MapControl>();
            w.createObject("DataControl").addComponent<DataControl>();
            // The builder runs at each menu load, and the daily gift test loads the menu twice.
            // The check keeps a second load from adding another API and AdManager while the first
            // API is still there.
            if (!API::Instance()) {
                w.createObject("API").addComponent<API>();
                w.createObject("AdManager").addComponent<AdManager>().InitializeAds(false);
            }
            buildMenuScreens(w);
        });
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    }
    void TearDown() override {
        AdNetwork::setOutcome(AdsOutcome::fill);
        MenuFixture::TearDown();
    }
    // The menu with the map shown.
    void openMap() {
        openMenu();
        hub().selectLevel->setActive(true);
        seconds(1.2f);
        // The offer has to be answered first, because a test's next tap is meant for the map's own
        // buttons. When no offer is showing the call returns at once.
        declineStarterPack();
    }
    static int64_t coins() { return walletBalance(Currency::Coin); }
    static int64_t gems() { return walletBalance(Currency::Gem); }
    // Reads through a new Preferences over the same files instead of the global one, so a value
    // that is set in memory but not yet saved does not count. -99 stands for a key that is not
    // stored, which keeps it apart from a stored 0.
    int onDisk(const std::string& key) {
        Preferences fresh(Files::global());
        return fresh.getInt(key, -99);
    }
    bool shown(std::string_view name) { return find(name).activeInHierarchy(); }
    void shot(const std::string& name) {
        picture.render(*world, Camera2D{}, {0, 0, 0, 1});
        picture.save(std::filesystem::path("menu-shots") / (name + ".png"));
    }
    SceneShot picture{1280, 720};
};

TEST_F(RewardScreens, DayOneIsClaimedOncePaidBeforeItsPopupClosesAndDayTwoOpensAfterTwentyThreeHours) {
    openMap();
    EXPECT_TRUE(find("BtnGift").findChild("Noti")->activeSelf());
    // Balances are compared with the amount held just before the claim, so the test does not
    // depend on what a new wallet starts with.
    const int64_t before = coins();
    tap(button("BtnGift"));
    seconds(0.5f);
    ASSERT_TRUE(shown("DailyGiftUI"));
    ASSERT_TRUE(shown("TabPage1"));
    shot("daily_gift");
    EXPECT_TRUE(textLayoutIsClean(*find("DailyGiftUI").findChild("Content"), {"Title"}));

    tap(button("BtnClame"));
    ASSERT_TRUE(shown("RewardPopup"));
    EXPECT_EQ(coins(), before + 200);
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClame(0)), 2) << "on disk while the popup is still open";
    seconds(0.5f);
    shot("daily_gift_claimed");
    pressKey(Key::Escape);  // the back key on the result popup
    EXPECT_FALSE(shown("RewardPopup"));
    EXPECT_EQ(coins(), before + 200);
    EXPECT_FALSE(button("BtnClame").interactable);
    // Calls click() directly, without the pointer and its hit test, so a second claim is tried
    // even though the button is no longer interactable.
    button("BtnClame").click();
    frames(2);
    EXPECT_EQ(coins(), before + 200) << "a second claim pays nothing";
    EXPECT_FALSE(find("BtnGift").findChild("Noti")->activeSelf());

    // The next menu load, 23 hours on: day 2.
    clock->advance(23 * 3600);
    openMap();
    // The day comes from the stored gift state after the reload: 23 * 3600 = 82800 seconds are
    // enough to move from day 1 to day 2, a full 24 hours are not needed.
    EXPECT_EQ(readDailyGift().day, 2);
    EXPECT_TRUE(find("BtnGift").findChild("Noti")->activeSelf());
}

TEST_F(RewardScreens, AFreeRewardIsPaidOnlyWhenItsVideoCompletes) {
    openMap();
    tap(button("BtnFreeReward"));
    seconds(0.5f);
    ASSERT_TRUE(shown("TabPage0"));
    shot("free_rewards");
    EXPECT_TRUE(textLayoutIsClean(*find("DailyGiftUI").findChild("Content"), {"Title"}));
    // Plays one row's video from tap to result. The outcome is set before the tap that asks for
    // the video. world->find may give null, where the fixture's find throws, so a watch that pays
    // nothing can go on without a popup; one that pays has its popup closed, leaving the list free
    // for the next tap.
    auto watch = [&](const char* row, AdsOutcome outcome) {
        AdNetwork::setOutcome(outcome);
        tap(*find(row).findChild("BtnFree")->getComponent<Button>());
        seconds(14.0f);  // the video plays and, headless, closes by itself
        if (Object* p = world->find("RewardPopup")) p->getComponent<RewardPopup>()->Close();
        frames(2);
    };
    const int64_t coins0 = coins(), gems0 = gems();
    // The skip comes first on purpose: the same row must still pay its 200 coins on the next
    // watch, so a skipped video may not use the row up.
    watch("Row1", AdsOutcome::skip);
    EXPECT_EQ(coins(), coins0) << "a skipped video pays nothing";
    watch("Row1", AdsOutcome::fill);
    EXPECT_EQ(coins(), coins0 + 200);
    EXPECT_EQ(onDisk(PrefsKeys::DataFreeReward(0)), 1);
    EXPECT_TRUE(find("Row1").findChild("Claimed")->activeSelf());

    // Row 2 counts its five minutes down; the clock runs on while the list is closed.
    Object& row2 = find("Row2");
    ASSERT_TRUE(row2.findChild("Timer")->activeSelf());
    EXPECT_EQ(row2.findChild("Timer")->findChild("TxtTime")->getComponent<Text>()->text, "05:00");  // the test clock stands still
    shot("free_rewards_counting");
    pressKey(Key::Escape);
    // 5 * 60 = 300 seconds, the whole 05:00 shown above, pass while the list is closed. The timer
    // must therefore be worked out from the clock when the list opens again, not counted down by
    // the open screen.
    clock->advance(5 * 60);
    tap(button("BtnFreeReward"));
    seconds(0.5f);
    EXPECT_FALSE(row2.findChild("Timer")->activeSelf());
    EXPECT_TRUE(row2.findChild("BtnFree")->getComponent<Button>()->interactable);
    watch("Row2", AdsOutcome::fail);  // fails to open and never calls back
    EXPECT_EQ(gems(), gems0);
    // -99 means that no claim was written for row 2, so a video that fails leaves the row unpaid
    // on disk as well as in the wallet.
    EXPECT_EQ(onDisk(PrefsKeys::DataFreeReward(1)), -99);
}

TEST_F(RewardScreens, AGiftCodeTypedInThePanelIsPaidOnceAndTheSecondTryIsInvalid) {
    openMap();
    tap(button("BtnGiftCode"));
    seconds(0.5f);
    ASSERT_TRUE(shown("GiftCodeManager"));
    EXPECT_FALSE(button("BtnConfirm").interactable) << "nothing typed yet";
    shot("gift_code");
    EXPECT_TRUE(textLayoutIsClean(*find("GiftCodeManager").findChild("Content"), {"Title"}));
    const int64_t before = coins();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first, paid attempt closes the panel, so the second has to open it again.
        if (!shown("GiftCodeManager")) {
            tap(button("BtnGiftCode"));
            seconds(0.5f);
        }
        // The tap gives the field the focus, so that the text fed in the next frame lands in it.
        tap(find("GiftCodeManager").findChild("Content")->findChild("Input")->getComponent<RectTransform>()->screenBounds().centre());
        // The spaces around the code are part of the test: the claim is looked up below under
        // FIVEBLADES without them, so the panel has to trim what was typed.
        frame([](Input& in) { in.addText(" FIVEBLADES "); });
        frames(2);
        ASSERT_TRUE(button("BtnConfirm").interactable);
        tap(button("BtnConfirm"));
        // Holds for both attempts: the first adds 1000 coins and the second must leave the balance
        // at that same sum.
        EXPECT_EQ(coins(), before + 1000);
        if (attempt == 0) {
            EXPECT_FALSE(shown("GiftCodeManager"));
            EXPECT_TRUE(shown("RewardPopup"));
            EXPECT_EQ(onDisk(PrefsKeys::GetGiftCode("FIVEBLADES")), 1);
            seconds(0.5f);
            shot("gift_code_result");
            pressKey(Key::Escape);
        } else {
            EXPECT_EQ(find("GiftCodeManager").findChild("Content")->findChild("TxtGift")->getComponent<Text>()->text,
                      "Invalid gift code!");
            shot("gift_code_invalid");
        }
    }
    // Works from the panel that the invalid second attempt left open; a paid code would have
    // closed it.
    tap(button("BtnGetGiftCode"));
    seconds(0.5f);
    ASSERT_TRUE(shown("GiftCodeUI"));
    shot("gift_code_link");
    EXPECT_TRUE(textLayoutIsClean(*find("GiftCodeUI").findChild("Content"), {"Title"}));
}

TEST_F(RewardScreens, KillsCountedOnTheBusAreClaimedInTheAchievementsAndDailyQuestLists) {
    openMap();
    for (int i = 0; i < 25; ++i) {
        // Each round posts to both buses, so one loop of 25 brings the first achievement and the
        // first daily quest to their goals.
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::breaker1);
        EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 0);
    }
    frames(2);
    EXPECT_TRUE(find("BtnAchievment").findChild("Noti")->activeSelf());
    EXPECT_TRUE(find("BtnDailyQuest").findChild("Noti")->activeSelf());

    const int64_t before = coins();
    tap(button("BtnAchievment"));
    seconds(0.5f);
    ASSERT_TRUE(shown("QuestUI"));
    shot("achievements");
    EXPECT_TRUE(textLayoutIsClean(*find("QuestUI").findChild("Content"), {"Title"}));
    Button& claim = *find("Achievement1").findChild("BtnClame")->getComponent<Button>();
    ASSERT_TRUE(claim.interactable);
    tap(claim);
    EXPECT_EQ(coins(), before + 200);
    // Closes the reward popup only. The achievement list stays open beneath it, and the second
    // Escape further down closes that.
    pressKey(Key::Escape);
    claim.click();
    frames(2);
    EXPECT_EQ(coins(), before + 200) << "a double tap pays once";
    pressKey(Key::Escape);
    EXPECT_FALSE(shown("QuestUI"));

    tap(button("BtnDailyQuest"));
    seconds(0.5f);
    ASSERT_TRUE(shown("DailyQuestUI"));
    shot("daily_quests");
    EXPECT_TRUE(textLayoutIsClean(*find("DailyQuestUI").findChild("Content"), {"Title"}));
    tap(*find("DailyQuest1").findChild("BtnClame")->getComponent<Button>());
    // 400 is the sum of both claims since the balance was taken: 200 for the achievement and 200
    // for the daily quest.
    EXPECT_EQ(coins(), before + 400);
    EXPECT_EQ(onDisk(PrefsKeys::DataDailyQuestReward(0)), 1);
    EXPECT_TRUE(find("DailyQuest1").findChild("Rewarded")->activeSelf());
    pressKey(Key::Escape);
    pressKey(Key::Escape);
    EXPECT_FALSE(find("BtnDailyQuest").findChild("Noti")->activeSelf());
}

// The gift box tab opens the same day; its claim pays at once and the reveal's Get only closes.
TEST_F(RewardScreens, TheGiftBoxPaysItsDayAtTheClaimAndTheCalendarShowsItClaimed) {
    openMap();
    tap(button("BtnGift"));
    seconds(0.5f);
    tap(button("Tab2"));
    seconds(0.3f);
    ASSERT_TRUE(shown("TabPage2"));
    shot("gift_box");
    EXPECT_TRUE(textLayoutIsClean(*find("DailyGiftUI").findChild("Content"), {"Title"}));
    const int64_t before = coins();
    tap(button("BtnClameBox"));
    EXPECT_EQ(coins(), before + 100);
    // The same key and value as a claim on the calendar tab. The two tabs share one record per
    // day, so claiming in either uses up the day for both, as the tick and the disabled button
    // below confirm.
    EXPECT_EQ(onDisk(PrefsKeys::DataDayGiftClame(0)), 2);
    ASSERT_TRUE(shown("PopupClame"));
    seconds(0.3f);
    shot("gift_box_reveal");
    tap(button("BtnGet"));
    EXPECT_FALSE(shown("PopupClame"));
    // The 100 coins were paid at the claim, so the balance must not move when the reveal closes.
    EXPECT_EQ(coins(), before + 100);
    tap(button("Tab1"));
    EXPECT_TRUE(find("Day1").findChild("Tick")->activeSelf());
    EXPECT_FALSE(button("BtnClame").interactable);
}

}  // namespace fb::test

namespace fb::test {

// The reward screens' pictures in one language ("en_rewards_daily_gift.png" ...): no text
// overlaps another or leaves its panel, and each fits its box.
class RewardPictures : public RewardScreens, public ::testing::WithParamInterface<LanguageType> {
protected:
    // The language is set after the base SetUp and before the test body loads the menu, so the
    // screens are built with it already chosen.
    void SetUp() override {
        RewardScreens::SetUp();
        LanguageManager::Instance().SetLanguage(GetParam());
    }
    void TearDown() override {
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        RewardScreens::TearDown();
    }
    // Hides the base method rather than overriding it, as that one is not virtual. Calls from this
    // class's tests get the prefix, for example "gift_box" becomes "vi_rewards_gift_box.png"; a
    // call made inside RewardScreens would not.
    void shot(const std::string& name) {
        RewardScreens::shot((GetParam() == LanguageType::English ? "en_rewards_" : "vi_rewards_") + name);
    }
    // Both checks are EXPECTs, so one failing screen is reported and the walk goes on to the rest.
    // Callers whose panel has no title pass an empty list.
    void expectClean(const Object& panel, std::vector<std::string> onEdge = {"Title"}) {
        EXPECT_TRUE(textLayoutIsClean(panel, std::move(onEdge)));
        EXPECT_TRUE(textsFitTheirBoxes(panel));
    }
    Object& content(std::string_view popup) { return *find(popup).findChild("Content"); }
};

TEST_P(RewardPictures, EveryScreenItsTabsAndNotices) {
    openMap();
    for (const char* strip : {"BtnGift", "BtnFreeReward", "BtnAchievment", "BtnDailyQuest", "BtnGiftCode"})
        EXPECT_TRUE(textsFitTheirBoxes(find(strip))) << strip;

    // The three tabs of the gift screen, a claim's reward and the gift box's reveal.
    tap(button("BtnGift"));
    seconds(0.5f);
    // In the order of the buttons: index 0 is Tab0, 1 is Tab1 and 2 is Tab2.
    const char* tabs[] = {"free", "daily_gift", "gift_box"};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(tabs[t]);
        tap(button("Tab" + std::to_string(t)));
        seconds(0.3f);
        shot(tabs[t]);
        expectClean(content("DailyGiftUI"));
    }
    // Relies on the loop having ended on Tab2, the gift box; with another order the claim button
    // would not be on the open tab.
    tap(button("BtnClameBox"));
    seconds(0.3f);
    shot("gift_box_reveal");
    expectClean(find("PopupClame"), {});
    tap(button("BtnGet"));
    tap(button("Tab1"));
    seconds(0.3f);
    shot("daily_gift_claimed");
    expectClean(content("DailyGiftUI"));
    pressKey(Key::Escape);

    // The achievements and the daily quests, with progress to show and one claimed.
    for (int i = 0; i < 25; ++i) {
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::breaker1);
        EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 0);
    }
    frames(2);
    tap(button("BtnAchievment"));
    seconds(0.5f);
    shot("achievements");
    expectClean(content("QuestUI"));
    tap(*find("Achievement1").findChild("BtnClame")->getComponent<Button>());
    seconds(0.5f);
    shot("achievement_paid");
    expectClean(content("RewardPopup"));
    // Two presses: the first closes the reward popup, the second the achievement list. The daily
    // quests below get one press before their picture, so that the list is still open for it.
    pressKey(Key::Escape);
    pressKey(Key::Escape);
    tap(button("BtnDailyQuest"));
    seconds(0.5f);
    tap(*find("DailyQuest1").findChild("BtnClame")->getComponent<Button>());
    pressKey(Key::Escape);
    frames(2);
    shot("daily_quests");
    expectClean(content("DailyQuestUI"));
    pressKey(Key::Escape);

    // The gift code panel with its invalid notice, and the link panel with its own.
    tap(button("BtnGiftCode"));
    seconds(0.5f);
    shot("gift_code");
    expectClean(content("GiftCodeManager"));
    tap(content("GiftCodeManager").findChild("Input")->getComponent<RectTransform>()->screenBounds().centre());
    frame([](Input& in) { in.addText("NOSUCHCODE"); });
    frames(2);
    tap(button("BtnConfirm"));
    shot("gift_code_invalid");
    expectClean(content("GiftCodeManager"));
    tap(button("BtnGetGiftCode"));
    seconds(0.5f);
    // Clicked directly with frames(2) after it, so the picture is taken while the notice that the
    // click brings up is showing.
    button("BtnOk").click();
    frames(2);
    shot("gift_code_link");
    expectClean(content("GiftCodeUI"));
}

// The language name becomes the suffix of each test's name. gtest accepts only letters, digits and
// underscores there and wants the names unique, which a newly added language must respect.
INSTANTIATE_TEST_SUITE_P(Languages, RewardPictures, ::testing::Values(LanguageType::English, LanguageType::Vietnamese),
                         [](const auto& info) { return std::string(languageName(info.param)); });

}  // namespace fb::test
