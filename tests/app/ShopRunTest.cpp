// The real game, headless with a script, from a save past the tutorial with coins and the
// first ten missions open: hero 2 bought with coins and equipped in the shop, one of its
// hammers bought, two free boosters taken and ticked, level 1 won with hero 2 using them,
// the starter pack bought with the store answering ok; then a restart keeps all of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>

#include "app/WindowRun.h"

namespace fb {

namespace {
using namespace e2e;

constexpr uint64_t kSeed = 72;
constexpr int kFrameLimit = 30000;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// Waits until `button` would take a click at x y, then clicks there.
std::string click(const char* button, int x, int y) {
    return "+0 wait clickable " + std::string(button) + " " + at(x, y) + "\n+1 pointer down " + at(x, y) + "\n+1 pointer up\n";
}
// Waits for a popup and for its pop-in to settle.
std::string popup(const char* name) { return "+0 wait popup " + std::string(name) + "\n+20 wait popup " + name + "\n"; }

// A save past the tutorial: 30,000 coins, missions 1-1 to 1-10 open.
fs::path seededSave(const fs::path& work) {
    fs::path data = work / "data";
    fs::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"ints":{"IntroStart":3}})";
    std::ofstream(data / "DataCoin.json") << R"({"coin":30000,"gem":0})";
    json map = jsonFile(fs::path(FB_SOURCE_DIR) / "content" / "Data" / "DataMap.json");
    for (int l = 0; l < 10; ++l) map["listStage"][0]["listLevel"][l]["status"] = l < 9 ? 2 : 1;
    std::ofstream(data / "DataMap.json") << map.dump();
    return data;
}

// This file's runs: its seed and frame limit, and the store answering yes.
ScriptRun headless(const fs::path& work, const std::string& name, const std::string& script, const fs::path& data) {
    return runScript(work, name, script, data,
                     "--store ok --seed " + std::to_string(kSeed) + " --frames " + std::to_string(kFrameLimit));
}

// What the files say once everything was bought and the level played.
void expectKept(const fs::path& data) {
    const json prefs = jsonFile(data / "prefs.json");
    const json& ints = prefs["ints"];
    EXPECT_EQ(ints["DataHeroEquip"], 2) << "hero 2 is the one taken into levels";
    EXPECT_EQ(ints["DATASTARTERPACK"], 1);
    EXPECT_EQ(ints["IsRemoveAds"], 1);
    for (const char* b : {"CountBuyBosster0", "CountBuyBosster1"}) EXPECT_EQ(ints.value(b, -1), 0) << b << ": used by the level";
    for (const char* b : {"Skill0use", "Skill1use"}) EXPECT_EQ(ints.value(b, -1), 0) << b << ": the selection is reset";
    for (const char* b : {"PlayBuySkill0", "PlayBuySkill1"}) EXPECT_EQ(ints.value(b, -1), 1) << b;
    const json hero2 = jsonFile(data / "DataPlayer2.json");
    EXPECT_EQ(hero2["isUnlock"], true);
    EXPECT_GT(hero2["exp"].get<double>(), 0.0) << "the level was played with hero 2";
    // Hero 1 never played: its file is the shipped one, or not written at all.
    const fs::path hero1 = fs::exists(data / "DataPlayer1.json") ? data / "DataPlayer1.json"
                                                                 : fs::path(FB_SOURCE_DIR) / "content" / "Data" / "DataPlayer1.json";
    EXPECT_EQ(jsonFile(hero1).value("exp", -1.0), 0.0);
    // The hammer bought (hero 2's weapons are hammers) and the starter pack's three rare
    // items are in the bag.
    int bought = 0;
    std::set<int> rares;
    const json bag = jsonFile(data / "DataItem.json");
    for (const json& e : bag["listData"]) {
        if (e["id2"] == 101 && e["typeItemDetail"] == 1) ++bought;
        if (e["typeItemDetail"] == 2) rares.insert(e["id2"].get<int>());
    }
    EXPECT_GE(bought, 1);
    for (int id : {1, 1001, 2001}) EXPECT_TRUE(rares.count(id)) << "the starter pack's rare " << id;
    EXPECT_GE(jsonFile(data / "DataCoin.json")["gem"].get<int64_t>(), 30);
}

}  // namespace

TEST(ShopRun, HeadlessBuyHeroItemBoostersAndTheStarterPackThenRestart) {
    fs::path work = scratch("shop-headless");
    fs::path data = seededSave(work);
    const std::string script =
        click("BtnPlay", 640, 520) + popup("StarterPack") + click("BtnNo", 496, 550) +  // offered on the map: later
        click("BtnShop", 115, 290) + popup("Shop") +
        // Hero 2 for 20,000 coins, then Equip.
        click("BtnHero2", 150, 321) + click("BtnBuy", 820, 600) + popup("DialogBuyHero") + click("BtnYes", 768, 480) +
        "+20 wait popup Shop\n" + click("BtnEquipHero", 950, 600) +
        "+30 wait popup Shop\n" +  // Equip acts once its press animation is over
        // The first sword for 500 coins.
        click("BtnTabWEAPONS", 340, 132) + "+10 wait popup Shop\n" + click("BtnCoin", 216, 380) + popup("DialogBuyHero") +
        click("BtnYes", 768, 480) + "+20 wait popup Shop\n" +
        // Two free boosters (a rewarded video each), both ticked.
        click("BtnTabBOOSTERS", 940, 132) + click("BtnVideo", 530, 237) + click("BtnTick", 530, 302) +
        "+300 wait popup Shop\n" +  // the next video loads
        click("BtnVideo", 1145, 237) + click("BtnTick", 1145, 302) + "+10 wait popup Shop\n" +
        click("BtnShopClose", 70, 48) + "+0 wait popup none\n" +
        // Level 1 with hero 2 and the boosters.
        click("Level1", 170, 560) + popup("MissionTarget") + click("BtnPlay", 930, 592) + "+0 wait scene 2\n" +
        "+0 wait state win\n" + click("btnHome", 410, 590) + "+0 wait scene 1\n" +
        // The starter pack, the store answering ok.
        click("BtnStarterPack", 1140, 488) + popup("StarterPack") + click("BtnYes", 784, 550) + popup("RewardPopup");
    ScriptRun run = headless(work, "shop", script, data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    EXPECT_NE(run.log.find("Store: purchase succeeded: fiveblades.starterpack"), std::string::npos);
    expectKept(data);
    const json wallet = jsonFile(data / "DataCoin.json");
    EXPECT_EQ(run.report["coin"], wallet["coin"]);

    // A restart: the same wallet and everything bought, the starter pack no longer offered.
    ScriptRun again = headless(work, "again", click("BtnPlay", 640, 520) + "+0 wait clickable Level1 170 560\n+30 wait scene 1\n", data);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_LT(again.report["frames"].get<int>(), kFrameLimit) << again.log;
    EXPECT_EQ(again.report["coin"], wallet["coin"]);
    EXPECT_EQ(again.report["gem"], wallet["gem"]);
    EXPECT_EQ(again.report["popup"], "");
    EXPECT_FALSE(again.lines.back()["buttons"].contains("BtnStarterPack")) << "taken: its button is off";
    expectKept(data);
    if (!::testing::Test::HasFailure()) fs::remove_all(work);
}

}  // namespace fb
