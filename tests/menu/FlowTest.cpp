// The menu's ways through its screens with real clicks: home, map, briefing, Play, the
// popup stack and the back key, re-entry and the next level after a win.
#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/wallet/DataCoin.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/Dialogs.h"
#include "menu/map/SelectLevel.h"
#include "MenuFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb::test {

namespace {
DataListMap savedMap() {
    DataListMap m;
    MyUtils::LoadGameData(SaveFiles::DataMap, m, kSentinelPassword);
    return m;
}
void saveMap(const DataListMap& m) { MyUtils::SaveData(SaveFiles::DataMap, m, false, kSentinelPassword); }
int64_t coins() {
    DataCoin w;
    MyUtils::LoadGameData(SaveFiles::DataCoin, w, kSentinelPassword);
    return w.coin;
}
// Fills the crystal tab of the bag.
void fillCrystals() {
    DataItem2 bag;
    for (int i = 0; i < 15; ++i) bag.Add(2001, TypeItem::Crytal, TypeItemDetail::Normal);
    MyUtils::SaveData(SaveFiles::DataItem, bag, false, kSentinelPassword);
}
}  // namespace

using MenuFlow = MenuFixture;

TEST_F(MenuFlow, FirstStartShowsHomeThenMapBriefingAndPlayStartsTheLevel) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    openMenu();
    EXPECT_TRUE(find("Home").activeInHierarchy());
    EXPECT_FALSE(find("SelectLevel").activeSelf());
    EXPECT_FALSE(button("BtnPlay").interactable);  // wakes up after a second
    seconds(1.1f);
    tap(button("BtnPlay"));
    ASSERT_TRUE(find("SelectLevel").activeInHierarchy());
    EXPECT_TRUE(find("StarterPack").activeSelf()) << "the first visit past the tutorial offers the starter pack";
    declineStarterPack();
    EXPECT_FALSE(button("Level2").interactable);  // locked

    tap(button("Level1"));
    Object& briefing = find("MissionTarget");
    ASSERT_TRUE(briefing.activeInHierarchy());
    EXPECT_EQ(hub().TopPopup(), &briefing);
    seconds(0.5f);
    EXPECT_EQ(briefing.findDescendant("TxtLevel")->getComponent<Text>()->text, "Level 1 - Stage 1");

    tap(*briefing.findDescendant("BtnPlay")->getComponent<Button>());
    EXPECT_EQ(MapControl::Ins()->stage, 0);
    EXPECT_EQ(MapControl::Ins()->level, 0);
    EXPECT_EQ(gamePlayLoads, 1);
    EXPECT_EQ(world->sceneIndex(), kSceneGamePlay);
}

TEST_F(MenuFlow, FirstRunPlayTellsTheStoryThenTheTutorialAndReentryShowsTheTour) {
    openMenu();
    seconds(1.1f);
    tap(button("BtnPlay"));  // "IntroStart" 0: the story, then the tutorial level
    EXPECT_TRUE(find("IntroStory").activeInHierarchy());
    EXPECT_EQ(gamePlayLoads, 0);
    seconds(6.0f);  // the skip button waits for the sixth picture's turn
    EXPECT_FALSE(find("BtnSkip").activeSelf());
    seconds(1.0f);
    tap(button("BtnSkip"));
    frames(1);
    EXPECT_EQ(gamePlayLoads, 1);
    EXPECT_EQ(MapControl::Ins()->heroType, HeroType::Player1);

    Preferences::global().setInt(PrefsKeys::IntroStart, 1);  // what the tutorial's end leaves
    world->loadSceneAsync(kSceneMenu);  // back from the level
    frames(2);
    EXPECT_TRUE(find("SelectLevel").activeInHierarchy());
    EXPECT_TRUE(find("IntroUI").activeInHierarchy());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::IntroStart), 2);
    tap(button("BtnCloseTour"));  // closing the tour ends the tutorial, never to be replayed
    EXPECT_FALSE(find("IntroUI").activeInHierarchy());
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::IntroStart), 3);
}

TEST_F(MenuFlow, NextAfterAWinOpensTheNextLevelsBriefing) {
    openMenu();
    DataListMap m = savedMap();
    m.OpenNextMap(0, 0, false, 2);  // what the win panel does; MapControl moves to level 2
    saveMap(m);
    MapControl::Ins()->stage = 0;
    MapControl::Ins()->level = 1;
    MapControl::Ins()->isNextMap = true;
    world->loadSceneAsync(kSceneMenu);
    frames(3);
    EXPECT_FALSE(MapControl::Ins()->isNextMap);
    Object& briefing = find("MissionTarget");
    ASSERT_TRUE(briefing.activeInHierarchy());
    EXPECT_EQ(briefing.findDescendant("TxtLevel")->getComponent<Text>()->text, "Level 2 - Stage 1");
    Object& level1 = find("Level1");
    EXPECT_EQ(level1.findChild("Star1")->getComponent<UiImage>()->sprite, "star_filled");
    EXPECT_EQ(level1.findChild("Star2")->getComponent<UiImage>()->sprite, "star_empty");
    EXPECT_TRUE(button("Level2").interactable);
}

TEST_F(MenuFlow, BackKeyClosesOnlyTheTopPopupThroughItsOwnClosePath) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);  // the back key waits for the tutorial's end
    openMenu();
    hub().selectLevel->setActive(true);
    seconds(1.0f);
    declineStarterPack();
    SelectLevel::Ins()->ShowBriefing();
    auto& video = *find("DialogWatchVideo").getComponent<DialogWatchVideo>();
    int64_t before = coins();
    video.object().setActive(true);
    frames(1);
    ASSERT_EQ(hub().listPopup().size(), 2u);

    pressKey(Key::Escape);  // the reward dialog pays as its Claim would, once
    EXPECT_EQ(coins(), before + video.gem);
    EXPECT_FALSE(video.object().activeSelf());
    ASSERT_EQ(hub().listPopup().size(), 1u);
    EXPECT_TRUE(find("MissionTarget").activeSelf());

    pressKey(Key::Escape);
    EXPECT_FALSE(find("MissionTarget").activeSelf());
    EXPECT_TRUE(hub().listPopup().empty());
    pressKey(Key::Escape);  // nothing left: nothing happens
    EXPECT_EQ(coins(), before + video.gem);
    EXPECT_TRUE(find("SelectLevel").activeSelf());
}

TEST_F(MenuFlow, FullBagAsksFirstAndItsPendingPlayDiesWithEveryClose) {
    fillCrystals();
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);  // the back key waits for the tutorial's end
    openMenu();
    hub().selectLevel->setActive(true);
    seconds(1.0f);
    declineStarterPack();
    tap(button("Level1"));
    tap(*find("MissionTarget").findDescendant("BtnPlay")->getComponent<Button>());
    DialogSlot& dialog = *hub().dialogSlot;
    ASSERT_TRUE(dialog.object().activeSelf());
    EXPECT_TRUE(dialog.isPlay);
    EXPECT_TRUE(dialog.btnYes->object().activeSelf());  // BAG leads to the equipment screen
    EXPECT_EQ(gamePlayLoads, 0);
    EXPECT_EQ(MapControl::Ins()->countSlot, 30);

    pressKey(Key::Escape);  // closing by key forgets the play
    EXPECT_FALSE(dialog.isPlay);
    dialog.object().setActive(true);  // shown again by another screen
    frames(1);
    tap(*dialog.btnNo);
    EXPECT_EQ(gamePlayLoads, 0);

    // The corner cancel is a way out besides Play, and it forgets the play too.
    tap(*find("MissionTarget").findDescendant("BtnPlay")->getComponent<Button>());
    ASSERT_TRUE(dialog.object().activeSelf());
    ASSERT_TRUE(dialog.btnCancel);
    EXPECT_TRUE(dialog.btnCancel->object().activeInHierarchy());
    tap(*dialog.btnCancel);
    EXPECT_FALSE(dialog.object().activeSelf());
    EXPECT_FALSE(dialog.isPlay);
    EXPECT_EQ(gamePlayLoads, 0);

    // From Play again, No starts the level anyway.
    tap(*find("MissionTarget").findDescendant("BtnPlay")->getComponent<Button>());
    tap(*dialog.btnNo);
    EXPECT_EQ(gamePlayLoads, 1);
    EXPECT_EQ(savedMap().currentMapPlaying, 0);
}

TEST_F(MenuFlow, SurvivalShowsTheRecordAndStartsWithoutTheBagCheck) {
    fillCrystals();
    Preferences::global().setInt(PrefsKeys::LastWave, 7);
    openMenu();
    hub().selectLevel->setActive(true);
    frames(2);
    tap(button("BtnSurvivalMode"));
    Object& briefing = find("MissionTarget");
    EXPECT_EQ(briefing.findDescendant("TxtWave")->getComponent<Text>()->text, "Wave 7");
    EXPECT_FALSE(briefing.findDescendant("RewardCoin")->activeSelf());
    tap(*briefing.findDescendant("BtnPlay")->getComponent<Button>());
    EXPECT_EQ(MapControl::Ins()->modeGame, ModeGame::Servival);
    EXPECT_EQ(gamePlayLoads, 1);
}

}  // namespace fb::test
