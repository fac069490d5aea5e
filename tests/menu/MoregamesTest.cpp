// The MORE GAMES panel from the home screen: tiles that wait for the list, icons, clicks
// that open the store page through the device, the back key and the close button, a
// failed download ("no connection", retried at the next opening), and its pictures in
// both languages (menu-shots/{en,vi}_moregames_{ok,loading,noicons,fail}.png).
#include "MenuFixture.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "menu/moregames/MoregamesUI.h"
#include "platform/device/Device.h"
#include "services/ads/API.h"
#include "services/moregames/MoregameFetch.h"
#include "services/moregames/MoregameItemUi.h"
#include "services/moregames/MoregameManager.h"
#include "support/LayoutCheck.h"
#include "support/SceneShot.h"

namespace fb::test {

// Drives the MORE GAMES panel by taps and keys while WebFetch's process-wide outcome decides how
// the download behaves. A test sets the outcome first, then openPanel loads the menu and taps the
// button, and the checks read the panel's tiles and status text. SetUp makes the API and the game
// manager before the menu scene loads. The outcome, the API listeners and the language outlive a
// test, so TearDown puts them back before the base class destroys the world.
class MoregamesPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        API::OnFetchCompleted().clear();
        WebFetch::global().outcome = MoregamesOutcome::ok;
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        // The process-wide objects a game start makes before the menu.
        world->createObject("API").addComponent<API>();
        createMoregameManager(*world);
    }
    void TearDown() override {
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        WebFetch::global().outcome = MoregamesOutcome::ok;
        API::OnFetchCompleted().clear();
        MenuFixture::TearDown();
    }
    // The home screen, awake, and a tap on MORE GAMES.
    void openPanel() {
        openMenu();
        seconds(2.5f);
        tap(button("BtnMore"));
    }
    MoregamesUI& panel() { return *find("MoregamesUI").getComponent<MoregamesUI>(); }
    MoregameItemUi& tile(size_t i) { return *panel().items.at(i).get(); }
    // A hidden label reads as empty, so a check against "" means that no message is on screen,
    // whatever text the label still holds.
    std::string status() {
        Text* t = panel().txtStatus.get();
        return t->object().activeInHierarchy() ? t->text : "";
    }
    void shot(const std::string& name) {
        picture.render(*world, Camera2D{}, {0, 0, 0, 1});
        picture.save(std::filesystem::path("menu-shots") / (name + ".png"));
    }
    SceneShot picture{1280, 720};
};

TEST_F(MoregamesPanel, TilesWaitForTheListShowIconsAndOpenTheStorePage) {
    WebFetch::global().outcome = MoregamesOutcome::slow;
    openPanel();
    // A failed ASSERT inside tap only returns from tap, so this one ends the test before the tiles
    // of an unopened panel are read.
    ASSERT_EQ(hub().TopPopup(), &panel().object());
    EXPECT_EQ(status(), tr("moregames.loading"));
    EXPECT_TRUE(tile(1).Infor.GameLink.empty());  // waiting for the list
    EXPECT_TRUE(tile(1).loadingMark->activeInHierarchy());

    // The outcome changes while the panel stays open: the tiles must fill without a second
    // opening.
    WebFetch::global().outcome = MoregamesOutcome::ok;
    ASSERT_TRUE(until([&] { return tile(0).hasIcon() && tile(3).hasIcon(); }, 12.0f));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(tile(0).Infor.GameName, "Hammer Heroes");  // the feature
    std::set<std::string> plain;
    for (size_t i = 1; i <= 3; ++i) plain.insert(tile(i).Infor.GameLink);
    EXPECT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain.count("com.fiveblades.game"), 0u);

    // Device is process-wide and may already hold opened pages, so the tap is measured as one more
    // than before. The ASSERT on the size also guards the call to back().
    const size_t before = Device::global().openedUrls().size();
    tap(*tile(2).button);
    ASSERT_EQ(Device::global().openedUrls().size(), before + 1);
    EXPECT_EQ(Device::global().openedUrls().back(), "https://play.google.com/store/apps/details?id=" + tile(2).Infor.GameLink);

    pressKey(Key::Escape);  // the back key closes the panel only
    EXPECT_FALSE(panel().object().activeSelf());
    EXPECT_TRUE(hub().listPopup().empty());
    // QuitGame staying hidden shows that the same key press did not also act on the home screen
    // behind the panel.
    EXPECT_FALSE(find("QuitGame").activeSelf());

    tap(button("BtnMore"));
    ASSERT_TRUE(panel().object().activeSelf());
    seconds(0.6f);
    tap(*panel().btnClose);
    seconds(0.3f);
    EXPECT_FALSE(panel().object().activeSelf());
    EXPECT_TRUE(hub().listPopup().empty());
}

TEST_F(MoregamesPanel, NoConnectionSaysSoAndTheNextOpeningRetries) {
    WebFetch::global().outcome = MoregamesOutcome::fail;
    openPanel();
    seconds(0.6f);
    EXPECT_EQ(status(), tr("moregames.noConnection"));
    EXPECT_FALSE(panel().tiles->activeSelf());
    pressKey(Key::Escape);

    // Set before the tap, since the opening is what starts the retry; the status must then go back
    // from the failure to loading.
    WebFetch::global().outcome = MoregamesOutcome::ok;
    tap(button("BtnMore"));
    EXPECT_TRUE(panel().tiles->activeSelf());
    EXPECT_EQ(status(), tr("moregames.loading"));
    ASSERT_TRUE(until([&] { return tile(1).hasIcon(); }, 5.0f));
    EXPECT_EQ(status(), "");
}

TEST_F(MoregamesPanel, IconsThatFailShowTheNameOnADrawnFrame) {
    WebFetch::global().outcome = MoregamesOutcome::noicons;
    openPanel();
    seconds(1.5f);
    for (size_t i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(tile(i).hasIcon());
        EXPECT_FALSE(tile(i).IsLoading);
        EXPECT_TRUE(tile(i).placeholder->activeInHierarchy());
        EXPECT_EQ(tile(i).txtPlaceholderName->text, tile(i).Infor.GameName);
        // Without this the comparison above would also pass on two empty strings. A name here
        // shows that the list arrived and only the icons failed.
        EXPECT_FALSE(tile(i).Infor.GameName.empty());
    }
}

// Pictures of each state in both languages; every text fits and none overlaps another.
TEST_F(MoregamesPanel, EveryStateFitsInBothLanguages) {
    struct State {
        const char* name;
        MoregamesOutcome outcome;
        float wait;
    };
    const State states[] = {{"loading", MoregamesOutcome::slow, 0.5f},
                            {"ok", MoregamesOutcome::ok, 1.0f},
                            {"noicons", MoregamesOutcome::noicons, 1.0f},
                            {"fail", MoregamesOutcome::fail, 1.0f}};
    for (LanguageType language : {LanguageType::English, LanguageType::Vietnamese}) {
        for (const State& s : states) {
            SCOPED_TRACE(std::string(languageName(language)) + " " + s.name);
            // Each of the 8 rounds gets a new world. gtest runs SetUp before the body and TearDown
            // after it, so tearing down first keeps the calls paired. Language and outcome are set
            // after both, because TearDown restores English and SetUp sets the outcome to ok.
            TearDown();
            SetUp();
            LanguageManager::Instance().SetLanguage(language);
            WebFetch::global().outcome = s.outcome;
            openPanel();
            seconds(s.wait);
            shot(std::string(language == LanguageType::English ? "en_" : "vi_") + "moregames_" + s.name);
            EXPECT_TRUE(textLayoutIsClean(*panel().content, {"Title", "Badge"}));
            EXPECT_TRUE(textsFitTheirBoxes(panel().object()));
        }
    }
}

}  // namespace fb::test
