// A fresh data folder, the fixture content folder, a manual clock in UTC and a
// fresh preferences store for every save-store test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Record.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"

namespace fb::test {

// Shaped like the wallet; shipped in the fixture content as Data/DataCoin.
struct TestCoin {
    int coin = 0;
    int gem = 0;
    bool operator==(const TestCoin&) const = default;
};
FB_RECORD(TestCoin, coin, gem)

// One float, for the writes a file cannot hold.
struct TestNumber {
    float value = 0;
};
FB_RECORD(TestNumber, value)

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        Preferences::resetGlobal();
        Files::setGlobalRoot(dir.path());
        Resources::setGlobalRoot(std::filesystem::path(FB_TEST_DATA) / "save/content");
        Clock::setGlobal(clock);
    }
    void TearDown() override {
        Preferences::resetGlobal();
        Clock::setGlobal(nullptr);
    }

    std::filesystem::path saved(const std::string& name) const { return dir.path() / name; }

    TempDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1772874300);  // 2026-03-07 09:05:00 UTC
};

}  // namespace fb::test
