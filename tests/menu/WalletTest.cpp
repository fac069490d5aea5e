// The wallet rule, the counters' text and the bag and booster operations of the hub.
#include <limits>

#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/rewards/RewardPayout.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "MenuFixture.h"
#include "platform/ui/Text.h"

namespace fb::test {

namespace {
// This writes the save file directly, without going through the hub, so labels that the hub
// already shows do not change. A failed ASSERT_TRUE returns from this helper only; the failure is
// recorded, but the calling test runs on.
void setWallet(int64_t coin, int64_t gem) {
    ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(coin, gem), false, kSentinelPassword));
}
// Reads the file again on each call, so the checks see what was really stored and not a value the
// hub may still hold.
DataCoin wallet() {
    DataCoin w;
    MyUtils::LoadGameData(SaveFiles::DataCoin, w, kSentinelPassword);
    return w;
}
}  // namespace

// Below a million the digits are grouped by thousands; from a million on the value is rounded to
// whole millions, so 1,499,999 gives 1M and 1,500,000 gives 2M. The largest int64_t is about
// 9,223,372,036,855 million, but a float there can only hold multiples of 1,048,576, and the
// nearest one is 9,223,372,013,568.
TEST(MenuCounter, FormatsTheSameOnEveryMachine) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},          {1000, "1,000"},     {999999, "999,999"},
                 {1000000, "1M"}, {1499999, "1M"},       {1500000, "2M"},     {25000000, "25M"},
                 {std::numeric_limits<int64_t>::max(), "9,223,372,013,568M"}};  // single precision
    for (const Case& c : cases) EXPECT_EQ(formatCounter(c.value), c.text) << c.value;
}

using MenuWallet = MenuFixture;

TEST_F(MenuWallet, SpendsAreExactRefusedWhenShortAndAdditionsSaturate) {
    openMenu();
    setWallet(100, 5);
    // The sign of the amount does not matter to this query: -100 and 100 both ask whether 100
    // coins can be paid. The smallest int64_t has no positive counterpart, so a plain negation
    // would overflow; it has to be refused like any price that is too high.
    EXPECT_TRUE(hub().ChechBuyCoin(-100));
    EXPECT_TRUE(hub().ChechBuyCoin(100));
    EXPECT_FALSE(hub().ChechBuyCoin(101));
    EXPECT_FALSE(hub().ChechBuyCoin(std::numeric_limits<int64_t>::min()));

    // The time stamp is taken after setWallet and before the refused spend, so an equal stamp
    // afterwards shows that the refusal did not rewrite the file, not even with the same balance.
    auto before = std::filesystem::last_write_time(dir.path() / SaveFiles::DataCoin);
    EXPECT_FALSE(hub().SaveDataCoin(-101));
    EXPECT_EQ(wallet().coin, 100);
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / SaveFiles::DataCoin), before);  // nothing written

    EXPECT_TRUE(hub().SaveDataCoin(-100));
    EXPECT_EQ(wallet().coin, 0);

    // The coins are 10 below the limit and the gems 1 below it, so both additions would overflow.
    // They still count as successful, and the balance stops at the limit instead of wrapping to a
    // negative number.
    setWallet(std::numeric_limits<int64_t>::max() - 10, std::numeric_limits<int64_t>::max() - 1);
    EXPECT_TRUE(hub().SaveDataCoin(1000));
    EXPECT_TRUE(hub().SaveDataGem(std::numeric_limits<int>::max()));
    EXPECT_EQ(wallet().coin, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(wallet().gem, std::numeric_limits<int64_t>::max());
}

TEST_F(MenuWallet, WhatASpendBuysIsGrantedOnlyWhenItWentThrough) {
    openMenu();
    setWallet(50, 0);
    int granted = 0;
    // Unlike SaveDataCoin, which takes a signed change, SpendCoin and SpendGem take the price as a
    // positive number. 80 is more than the 50 coins and 1 more than the 0 gems, so neither
    // callback may run.
    EXPECT_FALSE(hub().SpendCoin(80, [&] { ++granted; }));
    EXPECT_FALSE(hub().SpendGem(1, [&] { ++granted; }));
    EXPECT_EQ(granted, 0);
    // A price equal to the balance is allowed. The callback has to run before SpendCoin returns,
    // since the count is checked right after it.
    EXPECT_TRUE(hub().SpendCoin(50, [&] { ++granted; }));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(wallet().coin, 0);
}

TEST_F(MenuWallet, CountersFollowEveryChange) {
    openMenu();
    setWallet(999999, 3);
    // setWallet went past the hub, so the labels need this explicit refresh. The later
    // SaveDataCoin and SaveDataGem calls must update them without help.
    hub().SetTextCoin();
    ASSERT_FALSE(hub().txtCoin.empty());
    EXPECT_EQ(hub().txtCoin[0]->text, "999,999");
    // 999,999 + 1 reaches the million, so the labels also switch from grouped digits to the short
    // form.
    hub().SaveDataCoin(1);
    for (auto& t : hub().txtCoin) EXPECT_EQ(t->text, "1M");
    hub().SaveDataGem(-3);
    for (auto& t : hub().txtGem) EXPECT_EQ(t->text, "0");
}

TEST_F(MenuWallet, AddItemAppendsCopiesAndBoostersAccumulate) {
    openMenu();
    int collector = 0;
    // The listener holds the local counter by reference, so it must not be called after the test
    // body has ended.
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any&) { ++collector; });
    auto icon = hub().AddItem(3, TypeItemDetail::Rare, 2);
    ASSERT_TRUE(icon.has_value());
    EXPECT_FALSE(icon->empty());
    // One call posts one event, however many copies it adds; here it adds two.
    EXPECT_EQ(collector, 1);
    // No item has this id, so the result is empty. The bag size of 2 checked below shows that
    // nothing was added for it.
    EXPECT_FALSE(hub().AddItem(77777, TypeItemDetail::Normal, 1).has_value());
    DataItem2 bag;
    MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword);
    ASSERT_EQ(bag.listData.size(), 2u);
    // Every copy is an entry of its own with the next free id, while id2 carries the item number
    // that was asked for.
    EXPECT_EQ(bag.listData[1].id, bag.listData[0].id + 1);
    EXPECT_EQ(bag.listData[0].id2, 3);
    EXPECT_EQ(bag.listData[0].level, 1);

    // The first argument selects the counter and the second is added to it: 3 + 4 = 7.
    hub().SaveBosster(2, 3);
    hub().SaveBosster(2, 4);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::CountBuyBosster(2)), 7);
}

// A bag that cannot be read (a bad file and no shipped default to fall back on) takes
// nothing: AddItem says so, posts no collector event, and a huge count is capped.
TEST_F(MenuWallet, AddItemFailsWhenTheBagCannotBeReadAndCapsItsCount) {
    openMenu();
    int collector = 0;
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any&) { ++collector; });
    // Asking for 1,073,741,824 copies still succeeds; only the number of entries is cut to the
    // cap.
    ASSERT_TRUE(hub().AddItem(3, TypeItemDetail::Rare, 1 << 30).has_value());
    DataItem2 bag;
    ASSERT_TRUE(loadBag(bag));
    EXPECT_EQ(static_cast<int>(bag.listData.size()), kMaxItemsPerReward);

    TempDir noContent;
    // The content root is global to the process. Only EXPECT checks follow until it is set back,
    // so a failed check cannot skip the reset and leave later tests with an empty content folder.
    Resources::setGlobalRoot(noContent.path());
    writeFile(dir.path() / SaveFiles::DataItem, "{not json");
    // The backup goes as well, so that it cannot stand in for the damaged bag.
    std::filesystem::remove(dir.path() / (std::string(SaveFiles::DataItem) + ".bak"));
    EXPECT_FALSE(hub().AddItem(3, TypeItemDetail::Rare, 1).has_value());
    EXPECT_EQ(collector, 1);
    Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
}

TEST_F(MenuWallet, GiftCodeCreditsGemsAddsRareCopiesAndPostsTheCollectorTwice) {
    openMenu();
    setWallet(0, 0);
    int collector = 0;
    // Other quest kinds may arrive under the same event id, so only collector1 is counted. The
    // any_cast throws if the payload is not a TypeQuest.
    EventDispatcher::Instance().RegisterListener(EventID::Quest, [&](const std::any& v) {
        if (std::any_cast<TypeQuest>(v) == TypeQuest::collector1) ++collector;
    });
    // The result has one slot per reward, in the order given. The unknown "hat" keeps its place as
    // an empty slot and does not stop the other two.
    auto slots = hub().OnGiftCodeDone({{"gem", "50"}, {"vkr3", "2"}, {"hat", "9"}});
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(slots[0] && slots[1]);
    EXPECT_FALSE(slots[2]);
    EXPECT_EQ(slots[0]->icon, "gem");
    EXPECT_EQ(slots[0]->value, 50);
    // The slot shows 1 although two copies go into the bag; the bag size below confirms both.
    EXPECT_EQ(slots[1]->value, 1);
    EXPECT_EQ(slots[1]->bg, "frame_rare");
    EXPECT_EQ(wallet().gem, 50);
    EXPECT_EQ(collector, 2);
    DataItem2 bag;
    MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword);
    ASSERT_EQ(bag.listData.size(), 2u);
    EXPECT_EQ(bag.listData[0].typeItemDetail, TypeItemDetail::Rare);
}

}  // namespace fb::test
