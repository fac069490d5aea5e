// The settings popup, the quit panel on the back key, and the menu's screens in
// Vietnamese: every text fits its box and no two overlap.
#include <algorithm>

#include "MenuFixture.h"
#include "menu/shop/Shop.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "menu/hub/Dialogs.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/LayoutCheck.h"
#include "support/SceneShot.h"

namespace fb::test {

// Fixture for the tests that change settings shared by the whole process. The language and the
// quit request live in singletons that outlast a test's world, so TearDown puts both back before
// the base fixture cleans up; otherwise a later test could start in Vietnamese or with a quit
// already requested.
class MenuSettings : public MenuFixture {
protected:
    void TearDown() override {
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        Device::global().clearQuit();
        MenuFixture::TearDown();
    }
    void shot(const std::string& name) {
        picture.render(*world, Camera2D{}, {0, 0, 0, 1});
        picture.save(std::filesystem::path("menu-shots") / (name + ".png"));
    }
    // Looked up by name at each call. It must find the panel while it is hidden too, since the
    // tests ask for it before it opens and after it closes.
    Object& quitPanel() { return find("QuitGame"); }
    SceneShot picture{1280, 720};
};

// One row of the back key table: the state before the press and what must hold after it.
struct BackKeyCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    // Tutorial progress at the moment of the press: in the rows below, 0 to 2 leave the back key
    // without effect and 3 lets it work.
    int introStart;
    int popups;        // popups open before the key (the quit panel counts when `quitOpen`)
    bool quitOpen;     // the quit panel is the one open
    size_t stackAfter;
    bool quitAfter;    // the quit panel shows after the key
};

class BackKeyTable : public MenuSettings, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTable, OnePressOneStep) {
    const BackKeyCase& c = GetParam();
    // The menu is opened with the tutorial over, and the row's own value is stored only
    // afterwards. In this way the row affects the key press and not how the menu starts.
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    seconds(2.5f);
    Preferences::global().setInt(PrefsKeys::IntroStart, c.introStart);  // where the tutorial is at the key
    // With quitOpen the popups field opens nothing here; it only gives the count expected below,
    // which is 1 for the quit panel itself.
    if (c.quitOpen) {
        quitPanel().setActive(true);
    } else {
        // The two conditions build on each other: popups = 2 opens the settings and then the video
        // dialog above it.
        if (c.popups >= 1) hub().settingUI->setActive(true);
        if (c.popups >= 2) hub().dialogVideo->setActive(true);
    }
    frames(2);
    // Checks the starting state. Were a popup missing from the stack, the counts after the key
    // would prove nothing.
    ASSERT_EQ(hub().listPopup().size(), static_cast<size_t>(c.popups));
    pressKey(Key::Escape);
    EXPECT_EQ(hub().listPopup().size(), c.stackAfter);
    EXPECT_EQ(quitPanel().activeSelf(), c.quitAfter);
    // Even on an empty stack, one press may only offer to quit and must not ask the device for it.
    EXPECT_FALSE(Device::global().quitRequested());
}

// With progress 3, two popups become one, and an empty stack becomes one because the quit panel
// joins it. With progress 2, two popups stay two.
INSTANTIATE_TEST_SUITE_P(
    Menu, BackKeyTable,
    ::testing::Values(BackKeyCase{"tutorialNotOverNoPopup", 2, 0, false, 0, false},
                      BackKeyCase{"newPlayerNoPopup", 0, 0, false, 0, false},
                      BackKeyCase{"newPlayerOnePopupStays", 0, 1, false, 1, false},
                      BackKeyCase{"tourDueOnePopupStays", 1, 1, false, 1, false},
                      BackKeyCase{"tutorialNotOverOnePopupStays", 2, 1, false, 1, false},
                      BackKeyCase{"tutorialNotOverTwoPopupsStay", 2, 2, false, 2, false},
                      BackKeyCase{"emptyStackOffersToQuit", 3, 0, false, 1, true},
                      BackKeyCase{"onePopupCloses", 3, 1, false, 0, false},
                      BackKeyCase{"twoPopupsLeaveOne", 3, 2, false, 1, false},
                      BackKeyCase{"quitPanelOpenCloses", 3, 1, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the tutorial is over the back key does nothing, so every popup of the menu must
// close by a button of its own: each is opened over the map and one of its buttons, as
// the player would tap it, takes it off the stack.
TEST_F(MenuSettings, EveryFirstRunPopupHasItsOwnWayOut) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    seconds(2.5f);
    tap(button("BtnPlay"));
    seconds(1.0f);
    declineStarterPack();
    // Lowered only once the map is open, so the search below runs in the state where the back key
    // gives no way out.
    Preferences::global().setInt(PrefsKeys::IntroStart, 2);
    std::vector<MenuPopup*> found;
    // The true includes hidden objects, which is needed because the popups are still closed at
    // this point.
    find("CanvasMenu").getComponentsInChildren(found, true);
    std::vector<Ref<Object>> popups;
    // Casts across to the Component side of the same instance to reach its object. A Ref is kept
    // because the taps below may change the scene.
    for (MenuPopup* p : found) popups.emplace_back(&dynamic_cast<Component*>(p)->object());
    // Without a lower bound, a search that found nothing would let the loop pass with no popup
    // checked.
    ASSERT_GE(popups.size(), 15u);
    // What a player reads as a way out.
    auto closing = [](const std::string& name) {
        // Matches the start of the name only, so a button called "BtnCloseBig" would count through
        // "BtnClose", while "MyBtnClose" would not.
        for (const char* prefix : {"BtnClose", "BtnShopClose", "BtnEquipBack", "BtnNo", "BtnCancel", "BtnBack", "BtnClame", "BtnClaim",
                                   "BtnGet", "BtnLater", "BtnOk", "BtnYes"})
            if (name.rfind(prefix, 0) == 0) return true;
        return false;
    };
    for (const Ref<Object>& popup : popups) {
        SCOPED_TRACE(popup->name());
        // Opened as the player reaches it: inside the screens that hold it.
        std::vector<Ref<Object>> opened;
        auto open = [&] {
            std::vector<Object*> chain;
            // Climbs from the popup to the nearest ancestor already showing. If the popup is
            // showing itself, the chain stays empty and open() only lets time pass.
            for (Object* o = popup.get(); o && !o->activeInHierarchy(); o = o->parent()) chain.push_back(o);
            // Goes from the outermost screen inwards, so the popup is switched on last and should
            // end on top of the stack.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                // Remembers just the objects that were off, so the cleanup does not hide something
                // that was on before.
                if (!(*it)->activeSelf()) opened.emplace_back(*it);
                (*it)->setActive(true);
            }
            seconds(0.5f);
        };
        open();
        EXPECT_EQ(hub().TopPopup(), popup.get());
        std::vector<Button*> shown;
        popup->getComponentsInChildren(shown);
        std::vector<Ref<Button>> candidates;
        for (Button* b : shown)
            if (closing(b->object().name())) candidates.emplace_back(b);
        // A one-button dialog's Yes (Claim) is its way out; elsewhere Yes comes last.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [](const Ref<Button>& b) { return b->object().name() != "BtnYes"; });
        bool closed = false;
        for (const Ref<Button>& b : candidates) {
            // Reached with the popup hidden when the last button hid it but left it on top of the
            // stack, which does not count as closed.
            if (!popup->activeSelf()) open();
            // A tour over the popup takes the taps until it ends: the player taps on.
            for (int tries = 0; tries < 8 && !closed; ++tries) {
                // Gives up on a button that is gone, hidden or disabled and moves to the next one.
                // The limit of eight taps at 1.1 seconds each keeps a stuck popup to about nine
                // seconds per button.
                if (!b || !b->object().activeInHierarchy() || !b->interactable) break;
                tap(*b);
                seconds(1.1f);
                // Both halves matter: a hidden popup still on top of the stack would go on
                // blocking the menu.
                closed = !popup->activeSelf() && hub().TopPopup() != popup.get();
            }
            if (closed) break;
        }
        EXPECT_TRUE(closed) << "no button closes it (" << candidates.size() << " candidates)";
        // Undoes open() from the inside out, skipping objects destroyed by the taps.
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (*it) (*it)->setActive(false);
        // Walks a copy, because hiding a popup may remove it from the live list during the loop.
        for (Ref<Object> left : std::vector<Ref<Object>>(hub().listPopup()))
            if (left) left->setActive(false);
        // Drops entries that hiding did not remove, so the next popup's check of the top starts
        // from an empty stack.
        hub().listPopup().clear();
        frames(2);
    }
}

TEST_F(MenuSettings, QuitPanelYesQuitsAndNoCloses) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    seconds(2.5f);
    pressKey(Key::Escape);
    ASSERT_TRUE(quitPanel().activeSelf());
    EXPECT_EQ(find("QuitGame").findDescendant("Message")->getComponent<Text>()->text, "Thanks for play Five Blades");
    tap(*quitPanel().findDescendant("BtnNo")->getComponent<Button>());
    EXPECT_FALSE(quitPanel().activeSelf());
    EXPECT_TRUE(hub().listPopup().empty());
    EXPECT_FALSE(Device::global().quitRequested());
    // The panel is opened a second time because No has just closed it; this also shows that
    // declining does not stop the key from offering again.
    pressKey(Key::Escape);
    Button& yes = *quitPanel().findDescendant("BtnYes")->getComponent<Button>();
    tap(yes);
    EXPECT_TRUE(Device::global().quitRequested());
}

TEST_F(MenuSettings, SwitchesAreSavedAndTheLanguageRelabelsTheMenu) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    // The expectations are relative to these starting values, since the mute flags are static and
    // may arrive either way.
    const bool sound = SoundManager::isMuteSound, music = SoundManager::isMuteMusic;
    openMenu();
    seconds(2.5f);
    tap(button("BtnPlay"));
    seconds(1.0f);
    declineStarterPack();
    tap(button("BtnSetting"));
    seconds(0.5f);
    ASSERT_TRUE(hub().settingUI->activeSelf());
    Object& settings = *hub().settingUI;
    auto sprite = [&](const char* name) { return settings.findDescendant(name)->getComponent<UiImage>()->sprite; };

    // Starting unmuted, sound is false: the tap must set the flag to true, store 1 and show
    // icon_sound_off. Starting muted gives false, 0 and icon_sound_on.
    tap(*settings.findDescendant("BtnSound")->getComponent<Button>());
    EXPECT_EQ(SoundManager::isMuteSound, !sound);
    EXPECT_EQ(Preferences::global().getInt(SoundManager::kMuteSoundKey), sound ? 0 : 1);
    EXPECT_EQ(sprite("BtnSound"), sound ? "icon_sound_on" : "icon_sound_off");
    tap(*settings.findDescendant("BtnMusic")->getComponent<Button>());
    EXPECT_EQ(SoundManager::isMuteMusic, !music);
    EXPECT_EQ(Preferences::global().getInt(SoundManager::kMuteMusicKey), music ? 0 : 1);

    // The same Text is read before and after each switch, so the label must change in place,
    // without the menu being reopened.
    Text& survival = *find("BtnSurvivalMode").findDescendant("Label")->getComponent<Text>();
    EXPECT_EQ(survival.text, "SURVIVAL");
    tap(*settings.findDescendant("BtnLanguage")->getComponent<Button>());
    EXPECT_EQ(LanguageManager::Instance().selectedLanguage, LanguageType::Vietnamese);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::SelectedLanguage), 1);
    EXPECT_EQ(survival.text, "SINH TỒN");
    EXPECT_EQ(settings.findDescendant("BtnLanguage")->findChild("Label")->getComponent<Text>()->text, "TIẾNG VIỆT");
    // A second tap returns to English, so the button goes round the two languages.
    tap(*settings.findDescendant("BtnLanguage")->getComponent<Button>());
    EXPECT_EQ(survival.text, "SURVIVAL");

    tap(*settings.findDescendant("BtnClose")->getComponent<Button>());
    seconds(0.5f);
    EXPECT_FALSE(hub().settingUI->activeSelf());
    EXPECT_TRUE(hub().listPopup().empty());
    // The static flags outlast this test. The one early exit, the ASSERT above, comes before any
    // switch is tapped, so it leaves nothing to restore.
    SoundManager::SetMuteSound(sound);
    SoundManager::SetMuteMusic(music);
}

// Pictures of the menu in both languages (menu-shots/<lang>_*.png).
TEST_F(MenuSettings, EveryMenuScreenFitsInBothLanguages) {
    for (LanguageType language : {LanguageType::English, LanguageType::Vietnamese}) {
        SCOPED_TRACE(std::string(languageName(language)));
        const std::string tag = language == LanguageType::English ? "en_" : "vi_";
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        // Set before openMenu(), so that the screens open in this language.
        LanguageManager::Instance().SetLanguage(language);
        openMenu();
        seconds(2.5f);
        shot(tag + "home");
        EXPECT_TRUE(textLayoutIsClean(find("Home")));
        // The two checks differ: the one above looks for texts that overlap or leave the panel,
        // this one for a text too large for its own box.
        EXPECT_TRUE(textsFitTheirBoxes(find("Home")));

        tap(button("BtnPlay"));
        seconds(1.2f);
        declineStarterPack();
        shot(tag + "map");
        EXPECT_TRUE(textLayoutIsClean(find("SelectLevel")));
        EXPECT_TRUE(textsFitTheirBoxes(find("SelectLevel")));

        tap(button("Level1"));
        seconds(0.6f);
        shot(tag + "briefing");
        EXPECT_TRUE(textLayoutIsClean(*find("MissionTarget").findChild("ParentBG"), {"Title"}));
        EXPECT_TRUE(textsFitTheirBoxes(find("MissionTarget")));
        // Closes the briefing so that it is not in the pictures of the tours.
        tap(button("BtnCancel"));
        seconds(0.5f);

        // The menu tour over the map, each of its panels.
        hub().goIntro->setActive(true);
        frames(2);
        for (const char* panel : {"IntroHome", "IntroEquip", "IntroShop", "IntroGift", "IntroAchie"}) {
            SCOPED_TRACE(panel);
            Object& p = *hub().goIntro->findChild(panel);
            // Panels are shown one at a time, because two together would put their texts over each
            // other and spoil the picture.
            p.setActive(true);
            shot(tag + "tour_" + panel);
            EXPECT_TRUE(textLayoutIsClean(p));
            EXPECT_TRUE(textsFitTheirBoxes(p));
            p.setActive(false);
        }
        hub().goIntro->setActive(false);

        // The shop tour over the shop, each of its panels.
        hub().shopUI->setActive(true);
        Object& shopTour = *hub().shopUI->findChild("IntroShopTour");
        shopTour.setActive(true);
        frames(2);
        // The panel names count from 1, so the loop runs from TourTab1 up to and including
        // Shop::kTabs.
        for (int i = 1; i <= Shop::kTabs; ++i) {
            const std::string panel = "TourTab" + std::to_string(i);
            SCOPED_TRACE(panel);
            Object& p = *shopTour.findChild(panel);
            p.setActive(true);
            shot(tag + "shop_tour_" + std::to_string(i));
            EXPECT_TRUE(textLayoutIsClean(p));
            EXPECT_TRUE(textsFitTheirBoxes(p));
            p.setActive(false);
        }
        shopTour.setActive(false);
        hub().shopUI->setActive(false);
        frames(2);

        tap(button("BtnSetting"));
        seconds(0.5f);
        shot(tag + "settings");
        EXPECT_TRUE(textLayoutIsClean(*hub().settingUI->findChild("Content"), {"Title"}));
        EXPECT_TRUE(textsFitTheirBoxes(*hub().settingUI));
        // The back key can close the popups here because the tutorial progress is 3.
        pressKey(Key::Escape);

        hub().dialogSlot->isPlay = true;
        hub().dialogSlot->object().setActive(true);
        seconds(0.5f);
        shot(tag + "dialog_bag_full");
        EXPECT_TRUE(textLayoutIsClean(*hub().dialogSlot->content, {"Title"}));
        EXPECT_TRUE(textsFitTheirBoxes(hub().dialogSlot->object()));
        pressKey(Key::Escape);

        // Returns from the map to the home screen with no popup open, the state in which the back
        // key brings up the quit panel.
        hub().home->setActive(true);
        hub().selectLevel->setActive(false);
        frames(2);
        pressKey(Key::Escape);
        seconds(0.5f);
        shot(tag + "quit");
        EXPECT_TRUE(textLayoutIsClean(*quitPanel().findChild("Content"), {"Title"}));
        EXPECT_TRUE(textsFitTheirBoxes(quitPanel()));
        // Closes the quit panel, so the next language does not begin with it on the stack.
        pressKey(Key::Escape);
    }
}

}  // namespace fb::test
