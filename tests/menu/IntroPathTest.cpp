// "IntroStart" through the first run: the story, the tutorial level, the menu tour and
// the shop tour, with the game killed (the menu rebuilt from the saved preferences) at
// each step; a tour left at 2 never holds the tutorial open.
#include "MenuFixture.h"
#include "core/save/PrefsKeys.h"
#include "menu/intro/IntroShop.h"
#include "menu/intro/IntroStory.h"
#include "menu/intro/IntroUI.h"
#include "menu/shop/Shop.h"

namespace fb::test {

class IntroPath : public MenuFixture {
protected:
    int intro() { return Preferences::global().getInt(PrefsKeys::IntroStart); }
    void setIntro(int v) { Preferences::global().setInt(PrefsKeys::IntroStart, v); }
    // The game is killed and started again: only what was saved is left.
    void killAndRestart() {
        ASSERT_TRUE(Preferences::global().flush());
        world.reset();
        Preferences::resetGlobal();
        CanvasMenu::isStartScene = false;
        world = std::make_unique<World>();
        SetUpScenes();
        openMenu();
        seconds(1.1f);
    }
    void SetUpScenes() {
        world->registerScene(kSceneMenu, [](World& w) {
            w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
            w.createObject("SoundManager").addComponent<SoundManager>();
            w.createObject("MapControl").addComponent<MapControl>();
            w.createObject("DataControl").addComponent<DataControl>();
            buildMenuScreens(w);
        });
        world->registerScene(kSceneGamePlay, [this](World&) { ++gamePlayLoads; });
    }
    // Back from a level to the menu.
    void backFromLevel() {
        world->loadSceneAsync(kSceneMenu);
        frames(2);
    }
    IntroUI& tour() { return *find("IntroUI").getComponent<IntroUI>(); }
    void tapTour() {
        tour().btnClick->onClick.invoke();
        seconds(0.6f);
    }
};

// Closing the tour at any of its steps ends the whole tutorial.
class TourClosedAtStep : public IntroPath, public ::testing::WithParamInterface<int> {};

TEST_P(TourClosedAtStep, EndsTheTutorial) {
    openMenu();
    setIntro(1);
    backFromLevel();
    ASSERT_TRUE(find("IntroUI").activeSelf());
    EXPECT_EQ(intro(), 2);
    for (int i = 0; i < GetParam(); ++i) tapTour();
    tour().btnClose->onClick.invoke();
    frames(1);
    EXPECT_FALSE(find("IntroUI").activeSelf());
    EXPECT_EQ(intro(), 3);
    killAndRestart();
    EXPECT_EQ(intro(), 3);
    EXPECT_FALSE(find("IntroUI").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Steps, TourClosedAtStep, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(IntroPath, TheWholeGuidedPathEndsAtThreeAndNeverReplays) {
    openMenu();
    seconds(1.1f);
    EXPECT_EQ(intro(), 0);
    tap(button("BtnPlay"));
    IntroStory& story = *find("IntroStory").getComponent<IntroStory>();
    ASSERT_TRUE(story.object().activeSelf());

    // Killed during the story: the next start tells it again.
    killAndRestart();
    EXPECT_EQ(intro(), 0);
    tap(button("BtnPlay"));
    IntroStory& again = *find("IntroStory").getComponent<IntroStory>();
    ASSERT_TRUE(again.object().activeSelf());
    seconds(6.6f + 2.2f);  // six pictures, then 2 s: the level starts by itself
    EXPECT_EQ(gamePlayLoads, 1);

    // Killed in the tutorial level ("IntroStart" still 0): the story comes again; the skip
    // button and the end timer together start the level once.
    killAndRestart();
    EXPECT_EQ(intro(), 0);
    tap(button("BtnPlay"));
    IntroStory& third = *find("IntroStory").getComponent<IntroStory>();
    seconds(7.0f);
    ASSERT_TRUE(third.btnClose->object().activeSelf());
    third.btnClose->onClick.invoke();
    third.StartFirstLevel();  // the end timer, in the same frame
    EXPECT_EQ(third.levelStarts(), 2);
    frames(2);
    EXPECT_EQ(gamePlayLoads, 2);

    // The tutorial level won or lost: 1; back in the menu the tour shows and sets 2.
    setIntro(1);
    backFromLevel();
    ASSERT_TRUE(find("IntroUI").activeSelf());
    EXPECT_EQ(intro(), 2);
    frames(2);
    tour().btnClick->onClick.invoke();
    tour().btnClick->onClick.invoke();  // within 0.5 s: ignored
    EXPECT_EQ(tour().indexClick, 1);
    seconds(0.6f);
    for (int i = 0; i < 4; ++i) tapTour();
    EXPECT_FALSE(find("IntroUI").activeSelf());
    EXPECT_EQ(intro(), 2);  // the upgrade and the shop tour follow

    // The shop tour: one panel per tab, the click after the last ends the tutorial.
    IntroShop& shop = buildIntroShop(*hub().screens, {"tour.shop", "tour.gift", "tour.equip"});
    shop.object().setActive(true);
    frames(1);
    for (int i = 0; i < 2; ++i) {
        shop.btnClick->onClick.invoke();
        shop.btnClick->onClick.invoke();  // within 1 s: ignored
        seconds(1.1f);
        EXPECT_EQ(intro(), 2);
    }
    EXPECT_EQ(shop.indexClick, 2);
    shop.btnClick->onClick.invoke();
    EXPECT_FALSE(shop.object().activeSelf());
    EXPECT_EQ(intro(), 3);

    killAndRestart();
    EXPECT_EQ(intro(), 3);
    tap(button("BtnPlay"));
    EXPECT_FALSE(find("IntroStory").activeSelf());
    EXPECT_TRUE(find("SelectLevel").activeInHierarchy());
}

// Killed during the tour (or a level played before the shop tour): the next menu start
// that still finds 2 ends the tutorial, so nothing waits for a value above 2 for ever.
TEST_F(IntroPath, StuckAtTwoEndsAtTheNextMenuStart) {
    openMenu();
    setIntro(1);
    backFromLevel();
    EXPECT_EQ(intro(), 2);
    killAndRestart();
    EXPECT_EQ(intro(), 3);
    EXPECT_FALSE(find("IntroUI").activeSelf());

    setIntro(2);  // the tour ended through its last step; a level, then back
    backFromLevel();
    EXPECT_EQ(intro(), 3);
    EXPECT_FALSE(find("IntroUI").activeSelf());
}

// The menu tour, then the shop: its tour walks the six tabs and ends the tutorial; killed
// in the middle of it, the next start ends the tutorial and the shop opens without it.
class ShopTourKilledAt : public IntroPath, public ::testing::WithParamInterface<int> {
protected:
    void throughTheMenuTour() {
        openMenu();
        setIntro(1);
        backFromLevel();
        frames(2);
        for (int i = 0; i < 5; ++i) tapTour();
        ASSERT_FALSE(find("IntroUI").activeSelf());
        ASSERT_EQ(intro(), 2);
        // The tour's end points at the equipment, where the first upgrade is free.
        EXPECT_TRUE(find("IntroUpgradeShop").activeInHierarchy());
        EXPECT_TRUE(button("BtnEquipment").object().activeInHierarchy());
    }
    Object& shopTour() { return find("IntroShopTour"); }
    void openShop() {
        hub().shopUI->setActive(true);
        frames(2);
    }
};

TEST_P(ShopTourKilledAt, NeverLeavesThePlayerInTheTutorial) {
    throughTheMenuTour();
    openShop();
    ASSERT_TRUE(shopTour().activeInHierarchy());
    IntroShop& tour = *shopTour().getComponent<IntroShop>();
    ASSERT_EQ(tour.introTab.size(), static_cast<size_t>(Shop::kTabs));
    EXPECT_TRUE(tour.introTab[0]->activeSelf());
    Shop& shop = *hub().shopUI->getComponent<Shop>();
    EXPECT_EQ(shop.currentTab, 0);
    const int taps = GetParam();
    for (int i = 0; i < taps && i < Shop::kTabs; ++i) {
        tap(*tour.btnClick);  // the player's tap, anywhere on the shop
        seconds(1.1f);
        if (i + 1 < Shop::kTabs) {
            EXPECT_EQ(shop.currentTab, i + 1) << "the tab the bubble talks about";
        }
    }
    if (taps > 0 && taps < Shop::kTabs) {
        // Closed and opened again mid-tour (from a button that asks for another tab): the
        // tour goes on where it was, over its own tab.
        hub().shopUI->setActive(false);
        frames(2);
        hub().shopTab = 5;
        openShop();
        EXPECT_TRUE(tour.introTab[taps]->activeSelf());
        EXPECT_EQ(shop.currentTab, taps);
    }
    if (taps >= Shop::kTabs) {
        EXPECT_FALSE(shopTour().activeSelf());
        EXPECT_EQ(intro(), 3);
        tap(button("BtnShopClose"));  // the shop is the player's again
        EXPECT_FALSE(hub().shopUI->activeSelf());
        // Back on the map: its shop button is back and the upgrade pointer gone.
        EXPECT_TRUE(button("BtnShop").object().activeInHierarchy());
        EXPECT_FALSE(find("IntroUpgradeShop").activeInHierarchy());
    } else {
        EXPECT_TRUE(tour.introTab[taps]->activeSelf());
        EXPECT_EQ(intro(), 2);
    }
    killAndRestart();
    EXPECT_EQ(intro(), 3);
    openShop();
    EXPECT_FALSE(shopTour().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Taps, ShopTourKilledAt, ::testing::Values(0, 3, Shop::kTabs));

TEST_F(IntroPath, AShopTourOfOnePanelEndsOnTheFirstClick) {
    setIntro(2);
    openMenu();
    setIntro(2);
    IntroShop& shop = buildIntroShop(*hub().screens, {"tour.shop"});
    shop.object().setActive(true);
    frames(1);
    shop.btnClick->onClick.invoke();
    EXPECT_FALSE(shop.object().activeSelf());
    EXPECT_EQ(intro(), 3);
}

}  // namespace fb::test
