// The store stand-in: each outcome answers once, as a store would; a one-time product is
// bought once and restored after; the command line's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"
#include "services/store/Store.h"

namespace fb {
namespace {

class StoreTest : public ::testing::Test {
protected:
    // The files root moves to the temporary folder before the preferences are reset and cleared,
    // so each test starts owning nothing.
    void SetUp() override {
        Files::setGlobalRoot(dir.path());
        Preferences::resetGlobal();
        Preferences::global().deleteAll();
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture is destroyed.
        old_ = setLogSink([this](std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        setLogSink(old_);
        // The outcome is static and would otherwise carry over into the next test.
        Store::setOutcome(StoreOutcome::ok);
        Preferences::global().deleteAll();
        Preferences::resetGlobal();
    }
    // Collects every answer, so a missing or doubled callback shows up as a wrong vector size. The
    // callback writes to a local by reference, which works only because Purchase answers before it
    // returns.
    std::vector<PurchaseResult> buy(const std::string& id) {
        std::vector<PurchaseResult> answers;
        Store::global().Purchase(id, [&](PurchaseResult r) { answers.push_back(r); });
        return answers;
    }
    test::TempDir dir;
    std::vector<std::string> log;
    LogSink old_;
};

TEST_F(StoreTest, EachOutcomeAnswersOnceAndOnlyOkPurchases) {
    struct Case {
        StoreOutcome outcome;
        PurchaseResult result;
        const char* line;
    };
    // ok has to come last: once the product is owned, a further purchase is refused whatever
    // outcome is set.
    const Case cases[] = {{StoreOutcome::cancel, PurchaseResult::cancelled, "purchase cancelled by the user"},
                          {StoreOutcome::fail, PurchaseResult::failed, "Message: The payment was declined."},
                          {StoreOutcome::pending, PurchaseResult::pending, "waiting for the payment to clear"},
                          {StoreOutcome::ok, PurchaseResult::purchased, "purchase succeeded"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(storeOutcomeName(c.outcome));
        Store::setOutcome(c.outcome);
        // Cleared for each case, so the two lines counted below belong to this purchase alone; the
        // second one tells the outcome.
        log.clear();
        EXPECT_EQ(buy(kProductChristmas), std::vector<PurchaseResult>{c.result});
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[1].find(c.line), std::string::npos) << log[1];
        EXPECT_EQ(Store::global().Owns(kProductChristmas), c.outcome == StoreOutcome::ok);
    }
    // Owned: a second purchase is refused, a consumable is bought again and again.
    EXPECT_EQ(buy(kProductChristmas), std::vector<PurchaseResult>{PurchaseResult::failed});
    // The outcome is still ok from the last case, so these results depend on the product alone.
    EXPECT_EQ(buy(gemPackProductId(0)), std::vector<PurchaseResult>{PurchaseResult::purchased});
    EXPECT_EQ(buy(gemPackProductId(0)), std::vector<PurchaseResult>{PurchaseResult::purchased});
    EXPECT_FALSE(Store::global().Owns(gemPackProductId(0)));
    // An id the store does not know fails even while the outcome is ok.
    EXPECT_EQ(buy("no.such.product"), std::vector<PurchaseResult>{PurchaseResult::failed});

    std::vector<std::string> restored;
    Store::global().Restore([&](const std::string& id) { restored.push_back(id); });
    // The gem pack was bought twice, yet only the one-time product comes back, and only once.
    EXPECT_EQ(restored, std::vector<std::string>{kProductChristmas});
}

TEST_F(StoreTest, PricesAndWords) {
    EXPECT_EQ(Store::global().PriceText(kProductStarterPack), "$4.99");
    // Prices are whole cents, and the cents part is padded to two digits: 5 gives $0.05, not $0.5.
    EXPECT_EQ(formatPrice(5), "$0.05");
    EXPECT_EQ(formatPrice(1999), "$19.99");
    // An unknown id gives an empty text, not an error.
    EXPECT_EQ(Store::global().PriceText("nothing"), "");
    // A product added at run time is priced like the built-in ones: 250 cents reads $2.50.
    Store::global().AddProduct({packageProductId("Test"), "Test", 250, false});
    EXPECT_EQ(Store::global().PriceText("fiveblades.pack.Test"), "$2.50");
    // Each word must survive the trip to an outcome and back; a word outside the four gives an
    // empty optional.
    for (const char* w : {"ok", "cancel", "fail", "pending"}) EXPECT_EQ(storeOutcomeName(*parseStoreOutcome(w)), std::string(w));
    EXPECT_FALSE(parseStoreOutcome("yes"));
}

}  // namespace
}  // namespace fb
