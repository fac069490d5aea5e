// Gift codes: what each typed text redeems, and the keys it writes.
#include "RewardsFixture.h"
#include "data/rewards/GiftCodes.h"
#include "data/rewards/RewardPayout.h"

namespace fb::test {

// Redeems typed texts against the shipped codes plus entries the tests append. Each redeem goes
// through the wallet, the bag and the preferences, so the tests judge a code by its result, by
// what was paid and by the used-code keys left behind.
class GiftCodesTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        codes = table<GiftCodeInfors>(RewardTablePaths::GiftCodes);
        codes.GiftCodes.push_back({"", {{"gem", "999"}}});  // an empty key matches nothing
    }
    GiftCodeResult redeem(std::string_view typed) { return redeemGiftCode(codes, typed, dc->dataItem); }
    // Every "GetGiftCode" key in the store.
    std::vector<std::string> codeKeys() const {
        std::vector<std::string> keys;
        // A used code is stored as an integer entry, so the integers are the only ones searched.
        for (const auto& [k, v] : prefs().values().ints)
            if (k.starts_with("GetGiftCode")) keys.push_back(k);
        return keys;
    }
    GiftCodeInfors codes;
};

TEST_F(GiftCodesTest, TypedTextsRedeemOnlyAnExactUnusedCode) {
    struct Case {
        const char* typed;
        bool redeemed;
        int64_t coins;  // the balance after it
    };
    // The rows run in order on one wallet and one store. The second row is refused because the
    // first used the code, and the coins add up: 1000 from the first code, then 500 more make
    // 1500.
    const Case cases[] = {
        {"  FIVEBLADES \t", true, 1000},  // surrounding white space is trimmed
        {"FIVEBLADES", false, 1000},      // already used on this device
        {"fiveblades", false, 1000},      // other letter case
        {"", false, 1000},
        {"   ", false, 1000},
        {"NOSUCHCODE", false, 1000},
        {"WELCOME2027", true, 1500},
    };
    for (const Case& c : cases) {
        GiftCodeResult r = redeem(c.typed);
        EXPECT_EQ(r.redeemed, c.redeemed) << '"' << c.typed << '"';
        EXPECT_EQ(r.notice, c.redeemed ? kGiftCodeDone : kGiftCodeInvalid) << '"' << c.typed << '"';
        EXPECT_EQ(coins(), c.coins) << '"' << c.typed << '"';
    }
    EXPECT_EQ(gems(), 50);
    // Only the two redeemed codes left a key; the refused texts, the empty one included, wrote
    // none.
    EXPECT_EQ(codeKeys(), (std::vector<std::string>{"GetGiftCodeFIVEBLADES", "GetGiftCodeWELCOME2027"}));
    EXPECT_EQ(onDisk(PrefsKeys::GetGiftCode("WELCOME2027")), 1);
    ASSERT_EQ(bag().listData.size(), 1u);
    EXPECT_EQ(bag().listData[0].typeItemDetail, TypeItemDetail::Rare);
}

TEST_F(GiftCodesTest, CountsAndInputLengthAreCappedAndUnknownRewardsShowAnEmptySlot) {
    // The count is the largest 32-bit integer, and the bag still gets no more than
    // kMaxItemsPerReward entries. The unknown "hat" pays nothing but keeps its place in the shown
    // list, so that list has two entries.
    codes.GiftCodes.push_back({"FLOOD", {{"vkn1", "2147483647"}, {"hat", "9"}}});
    GiftCodeResult r = redeem("FLOOD");
    ASSERT_TRUE(r.redeemed);
    EXPECT_EQ(static_cast<int>(bag().listData.size()), kMaxItemsPerReward);
    ASSERT_EQ(r.shown.size(), 2u);
    EXPECT_TRUE(r.shown[1].icon.empty());

    // This code is in the table and the typed text matches it exactly, so the refusal comes from
    // the limit on input length and not from a failed lookup.
    const std::string huge(100000, 'A');
    codes.GiftCodes.push_back({huge, {{"gem", "5"}}});
    EXPECT_FALSE(redeem(huge).redeemed);
    // The one key is that of FLOOD; the refused code was not marked as used.
    EXPECT_EQ(codeKeys().size(), 1u);
}

}  // namespace fb::test
