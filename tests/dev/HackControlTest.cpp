// The cheat panel's buttons on a real menu: the wallet, the campaign file and the hero
// file change as each says, and what the map shows follows.
#include "core/save/PrefsKeys.h"
#include "data/hero/HeroInfo.h"
#include "data/map/DataListMap.h"
#include "data/wallet/Wallet.h"
#include "menu/MenuFixture.h"
#include "menu/dev/HackControl.h"
#include "platform/ui/Text.h"
#include "services/testads/TestAPI.h"

namespace fb::test {

// Drives the cheat panel by tapping its buttons in a built menu scene, then judges each press by
// the stored result: the wallet balance, the map file, the hero file or what a screen object
// shows. SetUp leaves PopupHack open, so a test can call press at once. Since map() and
// heroLevel() load afresh on each call, a value taken before a press stays a snapshot to compare
// with.
class HackPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        world->registerScene(kSceneMenu, [](World& w) {
            w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
            w.createObject("SoundManager").addComponent<SoundManager>();
            w.createObject("MapControl").addComponent<MapControl>();
            w.createObject("DataControl").addComponent<DataControl>();
            buildMenuScreens(w);
            // Added after the menu screens because CanvasMenu must already exist: the result of
            // find is dereferenced unchecked.
            buildHackControl(*w.find("CanvasMenu"));
        });
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        openMenu();
        seconds(2.5f);
        tap(button("BtnHack"));
        ASSERT_TRUE(find("PopupHack").activeSelf());
    }
    // The search stays inside PopupHack, so a button of the same name elsewhere is not tapped. The
    // name must belong to a descendant that has a Button.
    void press(const char* name) { tap(*find("PopupHack").findDescendant(name)->getComponent<Button>()); }
    DataListMap map() {
        DataListMap m;
        EXPECT_TRUE(loadDataMap(m));
        return m;
    }
    int heroLevel() {
        HeroInfo2 h;
        EXPECT_TRUE(loadHeroFile(DataControl::Ins()->FindHero(HeroType::Player1)->fileDataHero, h));
        return h.currentLevel;
    }
};

TEST_F(HackPanel, CoinsAndGemsGoThroughTheWalletAndResetToNothing) {
    const int64_t coins = walletBalance(Currency::Coin), gems = walletBalance(Currency::Gem);
    press("BtnCoin");
    press("BtnGem");
    press("BtnGem");
    EXPECT_EQ(walletBalance(Currency::Coin), coins + HackControl::kCoins);
    EXPECT_EQ(walletBalance(Currency::Gem), gems + 2 * HackControl::kGems);
    // Each reset clears its own currency: both gem grants are still there after the coins are
    // gone.
    press("BtnResetCoin");
    EXPECT_EQ(walletBalance(Currency::Coin), 0);
    EXPECT_EQ(walletBalance(Currency::Gem), gems + 2 * HackControl::kGems);
    press("BtnResetGem");
    EXPECT_EQ(walletBalance(Currency::Gem), 0);
}

TEST_F(HackPanel, OpenNextLevelOpensExactlyTheFirstLockedOneAcrossMaps) {
    const DataListMap before = map();
    ASSERT_GE(before.listStage.size(), 2u);
    const int levels = static_cast<int>(before.listStage[0].listLevel.size());
    auto firstLocked = [&] { return map().FindMissionLast2(); };
    // The pair is map index and level index, both from zero, so {0, 1} says that level 0 of map 0
    // starts open. That is why a map of ten levels takes nine presses to finish.
    EXPECT_EQ(firstLocked(), (std::array<int, 2>{0, 1}));
    // Every level of map 0, then the first level of map 1 (the map opens with it).
    for (int i = 1; i < levels; ++i) press("BtnOpenMap");
    EXPECT_EQ(firstLocked(), (std::array<int, 2>{1, 0}));
    EXPECT_EQ(map().listStage[1].status, 0);
    press("BtnOpenMap");
    EXPECT_EQ(map().listStage[1].status, 1);
    EXPECT_EQ(map().listStage[1].listLevel[0].status, 1);
    EXPECT_EQ(firstLocked(), (std::array<int, 2>{1, 1}));
    // A cheat pays no first-clear reward.
    EXPECT_FALSE(map().listStage[0].listLevel[0].isReward);
}

TEST_F(HackPanel, OpenAllLevelsOpensEveryLevelAndAFullMapStaysAsItIs) {
    press("BtnFullMap");
    const DataListMap all = map();
    for (const DataMap& m : all.listStage)
        for (const DataLevel& l : m.listLevel) EXPECT_NE(l.status, 0) << m.nameMap << " " << l.id;
    press("BtnOpenMap");  // nothing is locked: nothing changes
    const DataListMap after = map();
    // Compares exact statuses, not just open or locked, so a press that altered an already open
    // level would show.
    for (size_t i = 0; i < all.listStage.size(); ++i)
        for (size_t j = 0; j < all.listStage[i].listLevel.size(); ++j)
            EXPECT_EQ(after.listStage[i].listLevel[j].status, all.listStage[i].listLevel[j].status);
}

TEST_F(HackPanel, HeroLevelUpRaisesTheCurrentHeroUpToItsMaximumAndTheMapShowsIt) {
    const int level = heroLevel();
    press("BtnLvUp");
    EXPECT_EQ(heroLevel(), level + 1);
    const std::string shown = find("TxtLevelHero").getComponent<Text>()->text;
    // Looks for the number inside the label, which may carry other text around it.
    EXPECT_NE(shown.find(std::to_string(level + 1)), std::string::npos) << shown;
    HeroInfo& hero = *DataControl::Ins()->FindHero(HeroType::Player1);
    // Saves the hero at its cap in one write; the next press then has nothing left to raise.
    ASSERT_TRUE(hero.SaveDataHero(hero.maxLevel, 0));
    press("BtnLvUp");
    EXPECT_EQ(heroLevel(), hero.maxLevel);
}

TEST_F(HackPanel, TheAdsTestPanelOpensAndClosesFromItAndCloseHidesThePanel) {
    // Fetched while still inactive; the same reference then follows both taps of BtnAds, which
    // toggles the panel.
    Object& ads = find("TestAPI");
    EXPECT_FALSE(ads.activeSelf());
    press("BtnAds");
    EXPECT_TRUE(ads.activeSelf());
    press("BtnAds");
    EXPECT_FALSE(ads.activeSelf());
    press("BtnClose");
    EXPECT_FALSE(find("PopupHack").activeSelf());
}

}  // namespace fb::test
