// The real game from a save past the tutorial: level 1 won by the autopilot, then the
// equipment screen from the map: a sword equipped, upgraded with coins, an armour sold.
// Headless with a script, the win's own drops (its seed drops a sword and an armour) and a
// restart that shows the same wallet and the sword still worn; and in a real window under
// Xvfb with X clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "app/WindowRun.h"

namespace fb {

namespace {
using namespace e2e;

struct Click {
    const char* button;
    int x, y;
};
constexpr Click kHomePlay{"BtnPlay", 640, 520};
constexpr Click kLevel1{"Level1", 170, 560};
constexpr Click kBriefingPlay{"BtnPlay", 930, 592};
constexpr Click kWinHome{"btnHome", 410, 590};
constexpr Click kEquipment{"BtnEquipment", 130, 640};  // the map's EQUIP
constexpr Click kEquip{"BtnEquip", 1035, 622};
constexpr Click kUnEquip{"BtnUnEquip", 1035, 622};
constexpr Click kUpgrade{"BtnUpgrade", 1190, 622};
constexpr Click kUpgradeYes{"BtnYes", 772, 550};    // the upgrade popup's UPGRADE
constexpr Click kUpgradeClose{"BtnNo", 508, 550};
constexpr Click kArmorTab{"BtnBagTab1", 675, 200};
constexpr Click kSell{"BtnSell", 1110, 686};
constexpr Click kSellYes{"BtnYes", 768, 550};       // the sale popup's SELL
constexpr Click kAdCorner{"Corner", 1188, 54};      // a full-screen ad's close
constexpr uint64_t kSeed = 965;                     // level 1 drops an armour, then a sword
constexpr int kFrameLimit = 20000;

// Bag slot i of the shown page.
Click bagSlot(int i) {
    static std::string names[15];
    names[i] = "Bag" + std::to_string(i);
    return {names[i].c_str(), 480 + (i % 5) * 105, 295 + (i / 5) * 105};
}

std::string at(const Click& c) { return std::to_string(c.x) + " " + std::to_string(c.y); }
// Waits for the button at its point and clicks there.
std::string clickLine(const Click& c) {
    return "+0 wait clickable " + std::string(c.button) + " " + at(c) + "\n+1 pointer down " + at(c) + "\n+1 pointer up\n";
}
// Waits for a popup and for its pop-in to settle.
std::string popupLine(const char* name) { return "+0 wait popup " + std::string(name) + "\n+20 wait popup " + name + "\n"; }

// A data folder past the tutorial that was offered today's starter pack already (so the
// map opens without it, and the seed's drops stay those of the same frames).
fs::path pastTutorial(const fs::path& work) {
    fs::path data = work / "data";
    fs::create_directories(data);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string today = std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
                              std::to_string(local.tm_year + 1900);
    std::ofstream(data / "prefs.json") << R"({"ints":{"IntroStart":3,"PlayFirstTime":1},"strings":{"CurrentDayDatastarterpack":")"
                                       << today << R"("}})";
    return data;
}

// This file's runs: its seed and frame limit.
ScriptRun headless(const fs::path& work, const std::string& name, const std::string& script, const fs::path& data) {
    return runScript(work, name, script, data,
                     "--seed " + std::to_string(kSeed) + " --frames " + std::to_string(kFrameLimit));
}

// The sword and the other item of a run, by bag id and slot.
struct Drops {
    int sword = 0, swordSlot = -1;  // its bag id and its slot in the weapons tab
    int other = 0, otherTab = 0, otherSlot = -1;
};
// The shipped price of upgrading a normal weapon from level 1, and the sale of an item.
int64_t upgradePrice() {
    return jsonFile(fs::path(FB_SOURCE_DIR) / "content" / "tables" / "ItemInfoUpgrade.json")["weaponUpgrade"][0]["itemUpgrades"]
        ["coin"][1];
}
int64_t salePrice(const json& entry) {
    const json catalogue = jsonFile(fs::path(FB_SOURCE_DIR) / "content" / "tables" / "DataItem.json");
    for (const json& family : catalogue["list"])
        if (family["id"] == entry["id2"])
            for (const json& item : family["list"])
                if (item["typeItemDetail"] == entry["typeItemDetail"]) {
                    const double base = item["coin"].get<int>() * 0.5 * entry["level"].get<int>() / 10.0;
                    const int r = entry["typeItemDetail"];
                    return static_cast<int64_t>(r == 1 ? base : r == 2 ? base * 1.2 : base * 1.5);
                }
    return 10;
}

// What the files say after the equipment steps: the sword worn at level 2, the other item
// gone, the wallet down by the upgrade and up by the sale.
void expectEquipped(const fs::path& data, const Drops& d, int64_t coinsAfterWin, int64_t sold) {
    json hero = jsonFile(data / "DataPlayer1.json");
    EXPECT_EQ(hero["slotItems"][0]["isSet"], true);
    EXPECT_EQ(hero["slotItems"][0]["id"], d.sword);
    json bag = jsonFile(data / "DataItem.json");
    bool swordFound = false;
    for (const json& e : bag["listData"]) {
        EXPECT_NE(e["id"], d.other) << "the sold item is gone";
        if (e["id"] != d.sword) continue;
        swordFound = true;
        EXPECT_EQ(e["level"], 2);
    }
    EXPECT_TRUE(swordFound);
    EXPECT_EQ(jsonFile(data / "DataCoin.json")["coin"].get<int64_t>(), coinsAfterWin - upgradePrice() + sold);
}

bool clickable(const json& status, const Click& c) {
    const json& b = status.value("buttons", json::object());
    return b.contains(c.button) && b[c.button] == json::array({c.x, c.y});
}

}  // namespace

TEST(EquipmentRun, HeadlessWinEquipUpgradeSellAndRestart) {
    fs::path work = scratch("equip-headless");
    fs::path data = pastTutorial(work);
    // The seed's drops: an armour (bag id 1, armour slot 0), then a sword (id 2, weapons slot 0).
    const Drops d{2, 0, 1, 1, 0};
    ScriptRun run = headless(work, "equip",
                       clickLine(kHomePlay) + clickLine(kLevel1) + "+0 wait popup MissionTarget\n" + clickLine(kBriefingPlay) +
                           "+0 wait scene 2\n+0 wait state win\n" + clickLine(kWinHome) + "+0 wait scene 1\n" +
                           clickLine(kEquipment) + popupLine("Equip") + clickLine(bagSlot(d.swordSlot)) + clickLine(kEquip) +
                           "+0 wait clickable BtnUnEquip 1035 622\n" + clickLine(kUpgrade) + popupLine("EquipUpgrade") +
                           clickLine(kUpgradeYes) + "+20 wait popup EquipUpgrade\n" + clickLine(kUpgradeClose) +
                           popupLine("Equip") + clickLine(kArmorTab) + "+10 wait popup Equip\n" +
                           clickLine(bagSlot(d.otherSlot)) + clickLine(kSell) + popupLine("SellItem") + clickLine(kSellYes) +
                           popupLine("Equip"),
                       data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_LT(run.report["frames"].get<int>(), kFrameLimit) << "the script never finished: " << run.log;
    // The map listed its EQUIP button as clickable, at its place.
    bool listed = false;
    for (const json& l : run.lines) listed = listed || (l["scene"] == 1 && clickable(l, kEquipment));
    EXPECT_TRUE(listed);
    // The coins after the win: the last status line before the equipment screen.
    int64_t afterWin = 0;
    for (const json& l : run.lines)
        if (l["scene"] == 1 && l["popup"] == "" && l.contains("coin")) afterWin = l["coin"];
    json soldEntry = {{"id2", 1001}, {"typeItemDetail", 2}, {"level", 1}};  // the seed's armour (rare)
    expectEquipped(data, d, afterWin, salePrice(soldEntry));
    const json wallet = jsonFile(data / "DataCoin.json");
    EXPECT_EQ(run.report["coin"], wallet["coin"]);

    // A restart: the same wallet, the sword still worn, the screen opens.
    ScriptRun again = headless(work, "again", clickLine(kHomePlay) + clickLine(kEquipment) + popupLine("Equip"), data);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_LT(again.report["frames"].get<int>(), kFrameLimit) << again.log;
    EXPECT_EQ(again.report["coin"], wallet["coin"]);
    EXPECT_EQ(again.report["popup"], "Equip");
    expectEquipped(data, d, afterWin, salePrice(soldEntry));
    fs::remove_all(work);
}

// In a window the level's drops depend on real time (they differ from run to run), so the
// window starts with a sword and an armour from an earlier win; it wins level 1, then
// equips, upgrades and sells as above with real X clicks.
TEST(EquipmentRun, RealWindowWinEquipUpgradeAndSell) {
    for (const char* tool : {"xvfb-run", "xdotool"})
        if (!haveCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    fs::path work = scratch("equip-window");
    fs::path data = pastTutorial(work);
    const json sword = {{"id", 1}, {"id2", 1}, {"typeItem", 0}, {"typeItemDetail", 1}, {"level", 1}};
    const json armour = {{"id", 2}, {"id2", 1001}, {"typeItem", 1}, {"typeItemDetail", 1}, {"level", 1}};
    std::ofstream(data / "DataItem.json") << json{{"listData", {sword, armour}}}.dump();
    const Drops d{1, 0, 2, 1, 0};
    WindowRun game(work, "--fixed-step --autopilot --seed " + std::to_string(kSeed) + " --frames " +
                             std::to_string(kFrameLimit) + " --data-dir " + data.string());
    auto last = [&] {
        auto lines = statusLines(game.statusFile());
        return lines.empty() ? std::string("no status") : lines.back().dump();
    };
    auto click = [&](const Click& c) {
        return game.waitFor([&](const json& l) { return clickable(l, c); }) && game.click(c.x, c.y);
    };
    // Waits for a popup and lets its pop-in settle (its buttons pass their places while it grows).
    auto popup = [&](const char* name) {
        const bool shown = game.waitFor([&](const json& l) { return l["popup"] == name; });
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return shown;
    };

    ASSERT_TRUE(click(kHomePlay)) << last() << game.log();
    ASSERT_TRUE(click(kLevel1)) << last();
    ASSERT_TRUE(popup("MissionTarget")) << last();
    ASSERT_TRUE(click(kBriefingPlay)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["state"] == "win"; }, 120)) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return clickable(l, kWinHome) || clickable(l, kAdCorner); })) << last();
    if (!clickable(statusLines(game.statusFile()).back(), kWinHome)) {
        ASSERT_TRUE(click(kAdCorner)) << last();
    }
    ASSERT_TRUE(click(kWinHome)) << last();
    ASSERT_TRUE(click(kEquipment)) << "the map's EQUIP: " << last();
    ASSERT_TRUE(popup("Equip")) << last();
    const int64_t afterWin = statusLines(game.statusFile()).back()["coin"];

    ASSERT_TRUE(click(bagSlot(d.swordSlot))) << last();
    ASSERT_TRUE(click(kEquip)) << last();
    ASSERT_TRUE(game.waitFor([&](const json& l) { return clickable(l, kUnEquip); })) << "not equipped: " << last();
    ASSERT_TRUE(click(kUpgrade)) << last();
    ASSERT_TRUE(popup("EquipUpgrade")) << last();
    ASSERT_TRUE(click(kUpgradeYes)) << last();
    ASSERT_TRUE(game.waitFor([&](const json& l) { return l["coin"] == afterWin - upgradePrice(); })) << last();
    ASSERT_TRUE(click(kUpgradeClose)) << last();
    ASSERT_TRUE(popup("Equip")) << last();
    ASSERT_TRUE(click(kArmorTab)) << last();
    // The new tab selects its first slot, the armour, which nobody wears: a slow machine may
    // take a while to get there, and a click before it would pick the worn sword.
    ASSERT_TRUE(game.waitFor([&](const json& l) { return !clickable(l, kUnEquip); })) << "still on the weapons: " << last();
    ASSERT_TRUE(click(bagSlot(d.otherSlot))) << last();
    ASSERT_TRUE(click(kSell)) << last();
    ASSERT_TRUE(popup("SellItem")) << last();
    ASSERT_TRUE(click(kSellYes)) << last();
    ASSERT_TRUE(game.waitFor([&](const json& l) { return l["popup"] == "Equip" && l["coin"] != afterWin - upgradePrice(); }))
        << last();
    EXPECT_EQ(game.stop(), 0) << game.log();
    expectEquipped(data, d, afterWin, salePrice(armour));
    fs::remove_all(work);
}

}  // namespace fb
