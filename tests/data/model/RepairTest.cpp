// Saved values that parse but lie outside what the game can use are repaired by each
// record's loader to the nearest valid value, logged once, and the file is saved back.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/DataControl.h"
#include "data/item/Bag.h"
#include "data/wallet/DataCoin.h"
#include "data/map/MapControl.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace fb {
namespace {

// Collects the log lines written while a test runs, so that tests can count what a loader reports
// and see when it stays silent.
class RepairTest : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // setLogSink hands back the sink it replaces. The new one holds a pointer to this fixture,
        // so TearDown has to put the old one back before the fixture is gone.
        oldSink = setLogSink([this](std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        setLogSink(oldSink);
        DataTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::global().writeAll(name, text, nullptr));
    }
    // Parsing is told not to throw: broken text gives a discarded value, and a missing file a null
    // one.
    nlohmann::json saved(const std::string& name) {
        auto text = Files::global().readAll(name);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    LogSink oldSink;
    std::vector<std::string> log;
};

// Loads the file into a fresh T and drops it, as only the effect on the file and the log matters.
// It returns void because ASSERT_TRUE needs that, which also lets it serve as Case::load.
template <class T>
void load(const char* name) {
    T record;
    ASSERT_TRUE(MyUtils::LoadGameData(name, record, kSentinelPassword));
}

TEST_F(RepairTest, OutOfRangeValuesAreRepairedLoggedOnceAndSavedBack) {
    using nlohmann::json;
    struct Case {
        const char* file;
        const char* text;
        std::function<void(const char*)> load;  // the record's loader
        std::function<void(const json&)> check;  // the file after the load
    };
    // Numbers move to the nearest bound: a level of -1 becomes 1, a status of 9 becomes 2, and
    // stars of -2 and 8 become 0 and 3. Slot kinds follow from the slot's position instead, so 1
    // and 99 in the first two slots become 0 and 1. Good values beside a bad one, such as isUnlock
    // or a level of 3, must survive the repair.
    const Case cases[] = {
        {"DataCoin.json", R"({"coin":-5,"gem":-1})", load<DataCoin>,
         [](const json& j) {
             EXPECT_EQ(j["coin"], 0);
             EXPECT_EQ(j["gem"], 0);
         }},
        {"DataPlayer1.json", R"({"isUnlock":true,"currentLevel":-1,"exp":-3})", load<HeroInfo2>,
         [](const json& j) {
             EXPECT_EQ(j["currentLevel"], 1);
             EXPECT_EQ(j["exp"], 0.0);
             EXPECT_EQ(j["isUnlock"], true);
         }},
        {"DataPlayer1.json",
         R"({"isUnlock":true,"currentLevel":3,"slotItems":[{"typeItem":1},{"typeItem":99},{"typeItem":2}]})",
         load<HeroInfo2>,
         [](const json& j) {
             EXPECT_EQ(j["slotItems"][0]["typeItem"], 0);  // each slot keeps its own kind
             EXPECT_EQ(j["slotItems"][1]["typeItem"], 1);
             EXPECT_EQ(j["currentLevel"], 3);
         }},
        // The roster's highest level, applied where the hero is loaded with its roster entry.
        {"DataPlayer1.json", R"({"isUnlock":true,"currentLevel":1000000000})",
         [](const char*) {
             // The world lives only as long as this call, so the second load of the case starts
             // from a new DataControl.
             World world;
             DataControl& dc = world.createObject("DataControl").addComponent<DataControl>();
             ASSERT_TRUE(dc.FindHero(HeroType::Player1)->LoadHeroInfo2());
         },
         [](const json& j) { EXPECT_EQ(j["currentLevel"], 100); }},
        {"DataItem.json", R"({"listData":[{"id":1,"id2":1,"typeItem":0,"typeItemDetail":1,"level":-4}]})",
         load<DataItem2>, [](const json& j) { EXPECT_EQ(j["listData"][0]["level"], 1); }},
        {"DataMap.json", R"({"currentMapPlaying":0,"currentStage":0,"listStage":[]})", load<DataListMap>,
         [](const json& j) {
             ASSERT_EQ(j["listStage"].size(), 10u);  // the shipped campaign
             EXPECT_EQ(j["listStage"][0]["listLevel"][0]["status"], 1);
         }},
        {"DataMap.json",
         R"({"currentMapPlaying":40,"currentStage":7,"listStage":[{"nameMap":"Map1","status":0,"listLevel":[)"
         R"({"id":0,"status":0,"star":-2},{"id":1,"status":9,"star":8}]}]})",
         load<DataListMap>,
         [](const json& j) {
             const json& m = j["listStage"][0];
             EXPECT_EQ(m["status"], 1);  // the first map and level stay open
             EXPECT_EQ(m["listLevel"][0]["status"], 1);
             EXPECT_EQ(m["listLevel"][0]["star"], 0);
             EXPECT_EQ(m["listLevel"][1]["status"], 2);
             EXPECT_EQ(m["listLevel"][1]["star"], 3);
             // The save has one map with two levels, so the map index 7 falls to 0 and the level
             // index 40 to 1; it is currentMapPlaying that holds the level.
             EXPECT_EQ(j["currentStage"], 0);
             EXPECT_EQ(j["currentMapPlaying"], 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.file, c.text);
        // Cleared after the write, so that only lines from the load below are counted.
        log.clear();
        c.load(c.file);
        c.check(saved(c.file));
        int lines = 0;
        for (const std::string& l : log) lines += l.find(c.file) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1) << "one line for the repair";
        log.clear();
        c.load(c.file);  // mended on disk: nothing more to say
        EXPECT_TRUE(log.empty()) << log.front();
        c.check(saved(c.file));
    }
}

TEST_F(RepairTest, ValuesInRangeAreLeftAsTheyAre) {
    // Both values sit at an edge: 0 is the lowest amount allowed, and the gem count is the largest
    // signed 64-bit number.
    const std::string wallet = R"({"coin":0,"gem":9223372036854775807})";
    write("DataCoin.json", wallet);
    load<DataCoin>("DataCoin.json");
    // The text must match to the byte, so a rewrite with other spacing or a gem count rounded
    // through a double would fail.
    EXPECT_EQ(*Files::global().readAll("DataCoin.json"), wallet);
    EXPECT_TRUE(log.empty());
}

TEST_F(RepairTest, AChosenHeroOutsideTheRosterIsMovedToTheNearest) {
    struct Case {
        int stored;
        HeroType hero;
    };
    for (Case c : {Case{0, HeroType::Player1}, Case{-1, HeroType::Player1}, Case{99, HeroType::Player5},
                   Case{4, HeroType::Player4}}) {
        Preferences::global().setInt(PrefsKeys::DataHeroEquip, c.stored);
        EXPECT_EQ(equippedHero(), c.hero) << c.stored;
        // The mended choice must be stored as well as returned: after 99 the preference holds the
        // number of Player5, so later reads find a valid hero.
        EXPECT_EQ(Preferences::global().getInt(PrefsKeys::DataHeroEquip), static_cast<int>(c.hero)) << c.stored;
    }
}

}  // namespace
}  // namespace fb
