#include <limits>

#include "../hud/HudFixture.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroSlots.h"
#include "data/item/Bag.h"
#include "data/item/ItemDrop.h"
#include "data/map/DataListMap.h"
#include "data/wallet/Wallet.h"
#include "level/results/DetailItemWin.h"
#include "level/results/Gameover.h"
#include "level/results/Win.h"
#include "level/results/WinRewards.h"
#include "platform/store/DataStore.h"
#include "platform/store/SaveFailures.h"
#include "platform/ui/UiSkeleton.h"

namespace fb::test {

TEST(WinRewards, StarsFromHitPointsLeft) {
    struct Case {
        float hp;
        int countStar;
    } cases[] = {{100, 2}, {70, 2}, {69, 1}, {30, 1}, {29, 0}, {0, 0}};
    for (Case c : cases) EXPECT_EQ(countStarFromHp(c.hp, 100), c.countStar) << c.hp;
}

TEST(WinRewards, StarTierCoinsAndFirstClearGemsArePaidOnce) {
    DataItemDropInfo entry;
    entry.coin = {100, 200, 300};
    entry.gem = 5;
    DataLevel fresh;
    WinPay first = computeWinPay(fresh, &entry, 40, 2, false);
    EXPECT_EQ(first.coin, 640);
    EXPECT_EQ(first.gem, 5);
    DataLevel paid;
    paid.isReward = true;
    paid.isRewardCoins = {true, true, true};
    WinPay later = computeWinPay(paid, &entry, 40, 2, false);
    EXPECT_EQ(later.coin, 40);
    EXPECT_EQ(later.gem, 0);
    DataLevel oneStar;
    oneStar.isReward = true;
    oneStar.isRewardCoins = {true, false, false};
    EXPECT_EQ(computeWinPay(oneStar, &entry, 40, 1, false).coin, 240);
    EXPECT_EQ(computeWinPay(fresh, &entry, 40, 2, true).coin, 1280);  // the whole sum doubles
}

TEST(GameOverGold, SurvivalWaveRewardAndClamp) {
    EXPECT_EQ(gameOverGold(true, 1, 12, false), 12);
    EXPECT_EQ(gameOverGold(true, 3, 12, false), 167 + 12);
    EXPECT_EQ(gameOverGold(true, 3, 0, true), 334);
    EXPECT_EQ(gameOverGold(false, 9, 12, true), 24);
    EXPECT_EQ(gameOverGold(true, 100000, 0, true), std::numeric_limits<int64_t>::max());
}

class ResultsFixture : public HudFixture {
protected:
    Object& winPanel() { return *popups().win; }
    Win& win() { return *winPanel().getComponent<Win>(); }
    DataListMap savedMap() {
        DataListMap m;
        EXPECT_TRUE(MyUtils::LoadGameData(SaveFiles::DataMap, m, kSentinelPassword));
        return m;
    }
};

// Everything is saved when the panel shows; Replay and a second win pay no first-clear
// gems or star coins again; the video adds the extra at once.
TEST_F(ResultsFixture, WinSavesAtOnceAndReplayNeverPaysTwice) {
    MapControl& map = *MapControl::Ins();
    map.stage = 0;
    map.level = 0;
    map.countSlot = 10;
    const DataItemDropInfo* entry = DataControl::Ins()->dataItemDrop().Find(0, 0);
    ASSERT_NE(entry, nullptr);
    const int64_t coins0 = walletBalance(Currency::Coin), gems0 = walletBalance(Currency::Gem);
    gm->gameState = GameState::win;
    winPanel().setActive(true);
    frame();
    // No hero: 0 hit points, one star, coins of tier 0 only.
    EXPECT_EQ(win().countStar, 0);
    EXPECT_EQ(walletBalance(Currency::Coin), coins0 + entry->coin[0]);
    EXPECT_EQ(walletBalance(Currency::Gem), gems0 + entry->gem);
    DataListMap m = savedMap();
    EXPECT_TRUE(m.listStage[0].listLevel[0].isReward);
    EXPECT_TRUE(m.listStage[0].listLevel[0].isRewardCoins[0]);
    EXPECT_EQ(m.listStage[0].listLevel[1].status, 1);
    DataItem2 bag;
    ASSERT_TRUE(MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword));
    int held = 0;
    for (const ItemInfo* item : win().drops()) held += item ? 1 : 0;
    for (int id : win().bagIds()) EXPECT_NE(bag.FindItem(id), nullptr);

    // The video doubles: the extra is in the wallet as soon as it was watched.
    win().OnClickReward();
    seconds(12.0f);
    EXPECT_EQ(walletBalance(Currency::Coin), coins0 + 2 * entry->coin[0]);
    EXPECT_EQ(walletBalance(Currency::Gem), gems0 + 2 * entry->gem);

    // Replay and win again at the same level: nothing first-clear paid twice.
    win().OnClickReplay();
    EXPECT_EQ(map.level, 0);
    EXPECT_EQ(gm->gameState, GameState::playing);
    const int64_t coins1 = walletBalance(Currency::Coin), gems1 = walletBalance(Currency::Gem);
    winPanel().setActive(true);
    frame();
    EXPECT_EQ(walletBalance(Currency::Coin), coins1);
    EXPECT_EQ(walletBalance(Currency::Gem), gems1);
    (void)held;
}

// The win saves as one step. When its journal cannot be written nothing of it lands;
// when the journal landed but the campaign file cannot be written, the whole win reads
// as saved and is finished on the next write or start. Either way a level is never left
// paid but not passed, and the failure is counted.
TEST_F(ResultsFixture, AWinThatCannotBeWrittenLandsWholeOrNotAtAll) {
    struct Case {
        const char* blocked;  // the staging file a folder stands in the way of
        bool paid;            // the win reads as saved
    } cases[] = {{"SaveJournal.json.tmp", false}, {"DataMap.json.tmp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        MapControl& map = *MapControl::Ins();
        map.stage = 0;
        map.level = 0;
        map.countSlot = 10;
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataMap, DataListMap{}, false, kSentinelPassword));
        std::filesystem::remove(dir.path() / SaveFiles::DataMap);
        std::filesystem::remove(dir.path() / (std::string(SaveFiles::DataMap) + ".bak"));
        savedMap();  // the shipped campaign, level 1 open
        const int64_t coins0 = walletBalance(Currency::Coin), gems0 = walletBalance(Currency::Gem);
        DataItem2 bag0;
        ASSERT_TRUE(MyUtils::LoadGameData(SaveFiles::DataItem, bag0, kSentinelPassword));
        const auto blocker = dir.path() / c.blocked;
        std::filesystem::create_directories(blocker);
        const int failures = SaveFailures::global().count();

        gm->gameState = GameState::win;
        winPanel().setActive(true);
        frame();
        EXPECT_EQ(SaveFailures::global().count(), failures + 1);
        EXPECT_TRUE(SaveFailures::global().failing());
        auto expectWin = [&](bool paid) {
            DataItem2 bag;
            ASSERT_TRUE(MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword));
            EXPECT_EQ(savedMap().listStage[0].listLevel[0].status, paid ? 2 : 1);
            EXPECT_EQ(walletBalance(Currency::Coin) > coins0, paid);
            EXPECT_EQ(walletBalance(Currency::Gem) > gems0, paid);
            EXPECT_EQ(bag.listData.size() > bag0.listData.size(), paid && !win().drops().empty());
        };
        expectWin(c.paid);

        // The disk takes writes again: the next start finishes what the journal holds.
        std::filesystem::remove(blocker);
        ASSERT_TRUE(openDataStore(dir.path()));
        expectWin(c.paid);
        win().OnClickReplay();
        frame();
    }
}

TEST_F(ResultsFixture, ItemsBeyondTheBagRoomAreNotAddedAndSellingPaysAtOnce) {
    MapControl& map = *MapControl::Ins();
    map.countSlot = 1;
    map.stage = 1;  // a later level: several drop chances
    map.level = 9;
    winPanel().setActive(true);
    frame();
    const auto& drops = win().drops();
    int added = 0;
    for (int id : win().bagIds()) added += id ? 1 : 0;
    EXPECT_LE(added, 1);
    seconds(8.0f);
    Object* warning = win().txtWarning.get();
    EXPECT_EQ(warning->activeSelf(), drops.size() > 1);
    if (drops.empty() || !drops[0]) GTEST_SKIP() << "the level dropped nothing in this draw";
    const int64_t coins = walletBalance(Currency::Coin);
    win().detail->SetData(*drops[0], 0);
    const int64_t price = win().detail->coin;
    win().detail->Sell();
    EXPECT_EQ(walletBalance(Currency::Coin), coins + price);
    EXPECT_EQ(win().bagIds()[0], 0);
}

// A drop sold on the panel leaves through the bag's one removal path: a hero slot that
// held its id (a stale one, from an old save) is cleared with it.
TEST_F(ResultsFixture, ASoldDropClearsEveryHeroSlotThatHeldItsId) {
    MapControl& map = *MapControl::Ins();
    map.countSlot = 10;
    map.stage = 1;
    map.level = 9;
    winPanel().setActive(true);
    frame();
    const auto& drops = win().drops();
    if (drops.empty() || !drops[0]) GTEST_SKIP() << "the level dropped nothing in this draw";
    const int id = win().bagIds()[0];
    ASSERT_NE(id, 0);
    const HeroInfo* hero = DataControl::Ins()->FindHero(HeroType::Player2);
    ASSERT_NE(hero, nullptr);
    HeroInfo2 stale;
    ASSERT_TRUE(loadHeroFile(hero->fileDataHero, stale));
    for (int slot = 0; slot < 3; ++slot) stale.SetSlot(slot, TypeItem::Skin, true, id);
    ASSERT_TRUE(saveHeroFile(hero->fileDataHero, stale));

    win().detail->SetData(*drops[0], 0);
    win().detail->Sell();
    HeroInfo2 after;
    ASSERT_TRUE(loadHeroFile(hero->fileDataHero, after));
    for (const SlotItem& slot : after.slotItems) EXPECT_FALSE(slot.isSet && slot.id == id);
    DataItem2 bag;
    ASSERT_TRUE(loadBag(bag));
    EXPECT_EQ(bag.FindItem(id), nullptr);
}

TEST_F(ResultsFixture, SurvivalGameOverPaysAndKeepsTheWaveKeys) {
    MapControl::Ins()->modeGame = ModeGame::Servival;
    Preferences& prefs = Preferences::global();
    prefs.setInt(PrefsKeys::HightWave, 5);
    const int64_t coins = walletBalance(Currency::Coin);
    popups().gameover->setActive(true);
    frame();
    // No spawner: the wave is 0, so only the (absent) hero's coins are paid.
    EXPECT_EQ(walletBalance(Currency::Coin), coins);
    EXPECT_EQ(prefs.getInt(PrefsKeys::HightWave), 5);
    EXPECT_EQ(prefs.getInt(PrefsKeys::LastWave), 0);
    EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
    popups().gameover->getComponent<Gameover>()->OnClickReplay();
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
    EXPECT_EQ(gm->gameState, GameState::playing);
}

// Both panels bring their title ribbon in the same way: hidden while the panel slides in,
// then the entrance once, then the loop for good; the defeat panel runs with the game
// frozen, so its ribbon plays in real time.
TEST_F(ResultsFixture, TitleRibbonsHideThenEnterThenLoop) {
    struct Case {
        const char* name;
        Object* panel;
        UiSkeleton* ribbon;
    } cases[] = {{"win", &winPanel(), win().aniWin.get()},
                 {"gameover", popups().gameover.get(), popups().gameover->getComponent<Gameover>()->aniWin.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.ribbon, nullptr);
        ASSERT_NE(c.ribbon->state(), nullptr) << "the ribbon skeleton did not load";
        c.panel->setActive(true);
        frame();
        EXPECT_FALSE(c.ribbon->object().activeInHierarchy());
        auto playing = [&] {
            TrackEntryPtr e = c.ribbon->state()->current(0);
            return e ? e->animationName() : std::string();
        };
        for (int i = 0; i < 60 && playing() != "show"; ++i) frame();
        EXPECT_EQ(playing(), "show");
        EXPECT_TRUE(c.ribbon->object().activeInHierarchy());
        seconds(1.0f);
        EXPECT_EQ(playing(), "loop");
        c.panel->setActive(false);
        frame();
    }
}

}  // namespace fb::test
