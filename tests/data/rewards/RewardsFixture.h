// The reward rules on real files: a fresh data folder over the shipped content, a manual
// clock, a world with the shipped catalogue and the reward tables.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/DataControl.h"
#include "data/item/Bag.h"
#include "data/rewards/RewardTables.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "platform/base/Clock.h"
#include "platform/scene/World.h"
#include "platform/store/DataStore.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"

namespace fb::test {

class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::resetGlobal();
        ASSERT_TRUE(openDataStore(dir.path()));
        Resources::setGlobalRoot(std::filesystem::path(FB_SOURCE_DIR) / "content");
        Clock::setGlobal(clock);
        world = std::make_unique<World>();
        dc = &world->createObject("DataControl").addComponent<DataControl>();
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(0, 0), false, kSentinelPassword));
    }
    void TearDown() override {
        world.reset();
        Clock::setGlobal(nullptr);
        Preferences::resetGlobal();
    }
    template <class T>
    T table(const char* path) {
        return loadRewardTable<T>(Resources::global(), path);
    }
    static int64_t coins() { return walletBalance(Currency::Coin); }
    static int64_t gems() { return walletBalance(Currency::Gem); }
    static DataItem2 bag() {
        DataItem2 b;
        EXPECT_TRUE(loadBag(b));
        return b;
    }
    static Preferences& prefs() { return Preferences::global(); }
    // The preferences as they are on disk now (the global store not flushed).
    int onDisk(const std::string& key) const {
        Preferences fresh(Files::global());
        return fresh.getInt(key, -99);
    }
    void hours(double h) { clock->advance(static_cast<int64_t>(h * 3600)); }

    TempDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1767261600);  // 2026-01-01 10:00 UTC
    std::unique_ptr<World> world;
    DataControl* dc = nullptr;
};

}  // namespace fb::test
