// The level selection's map: the trail, the rewards of the briefing, page swipes, the
// investment payout and a bag that opening the map leaves whole.
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/wallet/DataCoin.h"
#include "menu/map/MapArt.h"
#include "menu/map/SelectLevel.h"
#include "MenuFixture.h"
#include "platform/ui/Text.h"

namespace fb::test {

namespace {
DataListMap savedMap() {
    DataListMap m;
    MyUtils::LoadGameData(SaveFiles::DataMap, m, kSentinelPassword);
    return m;
}
void saveMap(const DataListMap& m) { MyUtils::SaveData(SaveFiles::DataMap, m, false, kSentinelPassword); }
}  // namespace

class MenuMap : public MenuFixture {
protected:
    SelectLevel& openMap() {
        openMenu();
        hub().selectLevel->setActive(true);
        frames(2);
        return *SelectLevel::Ins();
    }
    int connectorsShown(SelectLevel& s) {
        int n = 0;
        for (auto& l : s.listLine) n += l->object().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(MenuMap, TrailFollowsTheOpenLevels) {
    SelectLevel& s = openMap();
    EXPECT_FALSE(s.effLine->activeSelf());  // one open level: no trail, no connectors
    EXPECT_EQ(connectorsShown(s), 0);

    DataListMap m = savedMap();
    for (int l = 0; l < 4; ++l) m.listStage[0].listLevel[l].status = l < 3 ? 2 : 1;
    saveMap(m);
    s.LoadataMap();
    EXPECT_TRUE(s.effLine->activeSelf());
    EXPECT_EQ(connectorsShown(s), 3);
    EXPECT_FLOAT_EQ(s.trailDuration(), 3.0f / 0.7f);
}

TEST_F(MenuMap, BriefingRewardsShrinkWithStarsAndTheFirstClear) {
    SelectLevel& s = openMap();
    struct Case {
        bool isReward;
        std::array<bool, 3> coins;
        const char* coin;
        const char* gem;
        bool panel;
    } cases[] = {{false, {false, false, false}, "600", "5", true},
                 {true, {true, false, false}, "500", "0", true},
                 {true, {true, true, true}, "0", "0", false}};
    for (const Case& c : cases) {
        DataListMap m = savedMap();
        m.listStage[0].listLevel[0].isReward = c.isReward;
        m.listStage[0].listLevel[0].isRewardCoins = c.coins;
        saveMap(m);
        MapControl::Ins()->stage = MapControl::Ins()->level = 0;
        s.ShowBriefing();
        frames(1);
        Object& briefing = find("MissionTarget");
        EXPECT_EQ(briefing.findDescendant("TxtRewardCoin")->getComponent<Text>()->text, c.coin);
        EXPECT_EQ(briefing.findDescendant("TxtRewardGem")->getComponent<Text>()->text, c.gem);
        EXPECT_EQ(briefing.findDescendant("RewardCoin")->activeSelf(), c.panel);
        hub().CloseTopPopup();
    }
}

TEST_F(MenuMap, SwipesTurnPagesAndArrowsFollow) {
    SelectLevel& s = openMap();
    EXPECT_EQ(s.currStage, 0);
    EXPECT_FALSE(s.btnPre->object().activeSelf());
    frame([](Input& in) { in.pointerPress({700, 400}); });
    for (int i = 1; i <= 6; ++i) frame([i](Input& in) { in.pointerMove({700.0f - 30.0f * i, 400}); });
    frame([](Input& in) { in.pointerRelease(); });
    EXPECT_EQ(s.currStage, 1);  // one page per swipe
    EXPECT_TRUE(s.btnPre->object().activeSelf());
    EXPECT_EQ(s.txtStage->text, "Stage 2");
    for (int i = 0; i < 12; ++i) s.NextStage();
    EXPECT_EQ(s.currStage, 9);
    EXPECT_FALSE(s.btnNext->object().activeSelf());
}

// Each newly counted day pays its 50 gems, six days at most: with the 150 of the purchase
// never more than the advertised 450.
TEST_F(MenuMap, InvestmentPaysOncePerStartAndStopsAfterSixDays) {
    Preferences& prefs = Preferences::global();
    prefs.setInt(PrefsKeys::BuyInvestment, 1);
    MyUtils::SetTimeNow(PrefsKeys::investment);
    clock->advance(3 * 86400 + 60);
    SelectLevel& s = openMap();  // the start pays the three days
    EXPECT_EQ(prefs.getInt(PrefsKeys::InvestmentDay), 3);
    DataCoin w;
    MyUtils::LoadGameData(SaveFiles::DataCoin, w, kSentinelPassword);
    EXPECT_EQ(w.gem, 150);
    EXPECT_TRUE(find("RewardPopup").activeSelf()) << "the payout is shown";
    EXPECT_FALSE(s.PayInvestment());  // same moment: nothing more
    clock->advance(4 * 86400);
    EXPECT_TRUE(s.PayInvestment());  // four more days, of which three are still owed
    EXPECT_EQ(prefs.getInt(PrefsKeys::InvestmentDay), 6);
    MyUtils::LoadGameData(SaveFiles::DataCoin, w, kSentinelPassword);
    EXPECT_EQ(w.gem, 300);
    clock->advance(5 * 86400);
    EXPECT_FALSE(s.PayInvestment());  // six days counted: over
}

// Opening the map never deletes bag entries, not even those the catalogue does not know
// (they give nothing) nor the whole bag when the item table could not be read.
TEST_F(MenuMap, OpeningTheMapKeepsEveryBagEntry) {
    DataItem2 bag;
    bag.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    bag.Add(9999, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    bag.Add(9998, TypeItem::Skin, TypeItemDetail::Rare);
    bag.Add(1001, TypeItem::Skin, TypeItemDetail::Rare);
    const std::string saved = toJson(bag);
    for (bool catalogue : {true, false}) {
        SCOPED_TRACE(catalogue ? "the shipped catalogue" : "no item table");
        MyUtils::SaveData(SaveFiles::DataItem, bag, false, kSentinelPassword);
        openMenu();
        if (!catalogue) DataControl::Ins()->dataItem = DataItem{};
        hub().selectLevel->setActive(true);
        frames(2);
        DataItem2 after;
        MyUtils::LoadGameData(SaveFiles::DataItem, after, kSentinelPassword);
        EXPECT_EQ(toJson(after), saved);
        world->loadSceneAsync(kSceneMenu);  // and once more, the way back from a level
        frames(3);
        MyUtils::LoadGameData(SaveFiles::DataItem, after, kSentinelPassword);
        EXPECT_EQ(toJson(after), saved);
    }
}

}  // namespace fb::test
