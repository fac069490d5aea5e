// The rewards in the real game from a fresh start: day 1 of the daily gift, a free reward
// by video, a gift code and a finished daily quest, each claimed through the screens; a
// restart a day later shows day 2; the game killed right after each claim keeps every
// payout, exactly once. Headless with an input script and a set clock, and in a real
// window under Xvfb with X clicks and typing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>

#include "app/WindowRun.h"

namespace fb {

namespace {
using namespace e2e;

constexpr int64_t kStart = 1767261600;  // 2026-01-01 10:00 UTC
constexpr int kFrameLimit = 20000;

struct Click {
    const char* button;
    int x, y;
};
constexpr Click kHomePlay{"BtnPlay", 640, 520};
constexpr Click kGift{"BtnGift", 760, 140};  // the map's reward strip
constexpr Click kGiftCode{"BtnGiftCode", 1160, 140};
constexpr Click kDailyQuest{"BtnDailyQuest", 1060, 140};
constexpr Click kGiftClaim{"BtnClame", 640, 617};     // the calendar's CLAIM
constexpr Click kFreeTab{"Tab0", 310, 140};           // the gift popup's FREE tab
constexpr Click kFreeRow1{"BtnFree", 1020, 212};      // the first free reward's WATCH
constexpr Click kGiftClose{"BtnClose", 1146, 106};
constexpr Click kCodeInput{"Input", 640, 332};
constexpr Click kCodeConfirm{"BtnConfirm", 750, 497};
constexpr Click kQuest4Claim{"BtnClame", 1010, 484};  // "Claim a free reward"
constexpr Click kRewardOk{"BtnYes", 640, 490};        // the reward popup's CLAIM
constexpr Click kAdCorner{"Corner", 1188, 54};        // a finished video's Close

// What each claim pays on top of the shipped 1000 coins: day 1 200 coins, the first free
// reward 200 coins, FIVEBLADES 1000 coins and 50 gems, the free-reward quest 5 gems.
struct Paid {
    int64_t coin, gem;
    const char* key;  // the preferences key that marks it claimed
    int value;
};
const Paid kClaims[] = {{200, 0, "DataDayGiftClame0", 2},
                        {200, 0, "DataFreeReward0", 1},
                        {1000, 50, "GetGiftCodeFIVEBLADES", 1},
                        {0, 5, "DataDailyQuest3reward", 1}};

std::string at(const Click& c) { return std::to_string(c.x) + " " + std::to_string(c.y); }
std::string clickLine(const Click& c) {
    return "+0 wait clickable " + std::string(c.button) + " " + at(c) + "\n+1 pointer down " + at(c) + "\n+1 pointer up\n";
}
// Waits for a popup and for its pop-in to settle.
std::string popupLine(const char* name) { return "+0 wait popup " + std::string(name) + "\n+20 wait popup " + name + "\n"; }

// The four claims from the home screen.
std::string claimScript() {
    return clickLine(kHomePlay) + clickLine(kGift) + popupLine("DailyGiftUI") + clickLine(kGiftClaim) +
           popupLine("RewardPopup") + clickLine(kRewardOk) + popupLine("DailyGiftUI") + clickLine(kFreeTab) +
           clickLine(kFreeRow1) + popupLine("RewardPopup") + clickLine(kRewardOk) + clickLine(kGiftClose) +
           "+0 wait popup none\n" + clickLine(kGiftCode) + popupLine("GiftCodeManager") + "+1 pointer down " + at(kCodeInput) +
           "\n+1 pointer up\n+1 text \"FIVEBLADES\"\n" + clickLine(kCodeConfirm) + popupLine("RewardPopup") +
           clickLine(kRewardOk) + "+0 wait popup none\n" + clickLine(kDailyQuest) + popupLine("DailyQuestUI") +
           clickLine(kQuest4Claim) + popupLine("RewardPopup");
}

// A data folder past the tutorial whose starter pack was taken, so the map offers no pack
// over the reward strip.
fs::path freshData(const fs::path& work, const std::string& name) {
    fs::path data = work / name;
    fs::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"ints":{"IntroStart":3,"DATASTARTERPACK":1}})";
    return data;
}

std::string gameArgs(const fs::path& data, const fs::path& script, int64_t clock) {
    return "--headless --ads fill --clock " + std::to_string(clock) + " --quit-after-script --frames " +
           std::to_string(kFrameLimit) + " --input-script " + script.string() + " --data-dir " + data.string();
}

int run(const std::string& args, const fs::path& log) {
    const std::string cmd = std::string(FB_GAME_EXE) + " " + args + " >/dev/null 2>" + log.string();
    const int code = std::system(cmd.c_str());
    return WIFEXITED(code) ? WEXITSTATUS(code) : -1;
}

int prefInt(const fs::path& data, const std::string& key) {
    const json p = jsonFile(data / "prefs.json");
    return p.is_object() && p["ints"].contains(key) ? p["ints"][key].get<int>() : -99;
}

// How many of the claims, in order, a data folder holds; -1 when what it holds is not a
// prefix of them, or the wallet is not exactly what those claims paid.
int claimsHeld(const fs::path& data, std::string& what) {
    const json w = jsonFile(data / "DataCoin.json");
    const int64_t coin = w.is_object() ? w["coin"].get<int64_t>() : 1000, gem = w.is_object() ? w["gem"].get<int64_t>() : 0;
    int held = 0;
    bool gap = false;
    for (const Paid& c : kClaims) {
        const bool marked = prefInt(data, c.key) == c.value;
        if (marked && gap) return -1;
        if (marked) ++held;
        else gap = true;
    }
    int64_t expectCoin = 1000, expectGem = 0;
    for (int i = 0; i < held; ++i) expectCoin += kClaims[i].coin, expectGem += kClaims[i].gem;
    what = "claims " + std::to_string(held) + ", coins " + std::to_string(coin) + ", gems " + std::to_string(gem);
    return coin == expectCoin && gem == expectGem ? held : -1;
}

}  // namespace

TEST(RewardsRun, FromAFreshStartEveryClaimIsPaidOnceAndADayLaterDayTwoIsOffered) {
    fs::path work = scratch("rewards");
    fs::path data = freshData(work, "data");
    std::ofstream(work / "claim.txt") << claimScript();
    ASSERT_EQ(run(gameArgs(data, work / "claim.txt", kStart), work / "claim.log"), 0) << fileText(work / "claim.log");
    std::string what;
    EXPECT_EQ(claimsHeld(data, what), 4) << what;

    // A day on: the map's gift badge and day 2 in the calendar.
    std::ofstream(work / "day2.txt") << clickLine(kHomePlay) + clickLine(kGift) + popupLine("DailyGiftUI");
    const fs::path shot = work / "day2.png";
    ASSERT_EQ(run(gameArgs(data, work / "day2.txt", kStart + 86400) + " --screenshot " + shot.string(), work / "day2.log"), 0)
        << fileText(work / "day2.log");
    EXPECT_EQ(prefInt(data, "DataDateGift"), 2);
    EXPECT_EQ(prefInt(data, "DataDayGiftClame1"), 1);
    EXPECT_EQ(prefInt(data, "DataDayGiftClameall"), 1);
    const json wallet = jsonFile(data / "DataCoin.json");
    EXPECT_EQ(wallet["coin"], 2400) << "nothing paid twice";
    EXPECT_EQ(wallet["gem"], 55);
    EXPECT_EQ(prefInt(data, "DataDailyQuest3reward"), 0) << "the new day's quests start over";
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(work);
}

// Each claim lands as one group write (wallet, bag, preferences), whose journal is deleted
// last; so does the day's first daily-quest reset when the menu loads. The game killed as
// it deletes each of those journals, and started again, holds that claim and the ones
// before it, each paid exactly once.
TEST(RewardsRun, EveryPayoutSurvivesAKillRightAfterItsClaim) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    fs::path work = scratch("rewards-kill");
    std::ofstream(work / "claim.txt") << claimScript();
    // One traced run: the invocation number of every unlink of the journal.
    std::vector<int> journalDeletes;
    {
        fs::path data = freshData(work, "trace");
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 strace -o " + (work / "trace.log").string() + " -e trace=unlink " +
                                FB_GAME_EXE + " " + gameArgs(data, work / "claim.txt", kStart) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream log(work / "trace.log");
        int n = 0;
        for (std::string line; std::getline(log, line);) {
            if (!line.starts_with("unlink(")) continue;
            ++n;
            if (line.find("/SaveJournal.json\"") != std::string::npos) journalDeletes.push_back(n);
        }
    }
    ASSERT_EQ(journalDeletes.size(), std::size(kClaims) + 1) << "the day's reset, then one group write per claim";
    for (size_t k = 0; k < journalDeletes.size(); ++k) {
        SCOPED_TRACE(k == 0 ? std::string("killed after the day's reset") : "killed after claim " + std::to_string(k));
        fs::path data = freshData(work, "run" + std::to_string(k));
        const std::string cmd = "strace -o /dev/null -e trace=unlink -e inject=unlink:signal=SIGKILL:when=" +
                                std::to_string(journalDeletes[k]) + " " + FB_GAME_EXE + " " +
                                gameArgs(data, work / "claim.txt", kStart) + " >/dev/null 2>&1";
        const int code = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(code) ? WEXITSTATUS(code) : -1, 128 + SIGKILL);
        ASSERT_EQ(run("--headless --frames 1 --data-dir " + data.string(), work / "next.log"), 0) << fileText(work / "next.log");
        EXPECT_FALSE(fs::exists(data / "SaveJournal.json"));
        std::string what;
        EXPECT_EQ(claimsHeld(data, what), static_cast<int>(k)) << what;
    }
    fs::remove_all(work);
}

}  // namespace fb

namespace fb {

namespace {
using namespace e2e;
bool clickable(const json& status, const Click& c) {
    const json& b = status.value("buttons", json::object());
    return b.contains(c.button) && b[c.button] == json::array({c.x, c.y});
}
}  // namespace

// The same claims by a person: real clicks and typing in a window under Xvfb.
TEST(RewardsRun, RealWindowClaimsTheGiftAFreeRewardAndACode) {
    for (const char* tool : {"xvfb-run", "xdotool"})
        if (!haveCommand(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    fs::path work = scratch("rewards-window");
    fs::path data = freshData(work, "data");
    WindowRun game(work, "--ads fill --clock " + std::to_string(kStart) + " --frames " + std::to_string(kFrameLimit) +
                             " --data-dir " + data.string());
    auto last = [&] {
        auto lines = statusLines(game.statusFile());
        return lines.empty() ? std::string("no status") : lines.back().dump();
    };
    auto click = [&](const Click& c) { return game.waitFor([&](const json& l) { return clickable(l, c); }) && game.click(c.x, c.y); };
    auto popup = [&](const char* name) {
        const bool shown = game.waitFor([&](const json& l) { return l["popup"] == name; });
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return shown;
    };
    ASSERT_TRUE(click(kHomePlay)) << last() << game.log();
    ASSERT_TRUE(click(kGift)) << last();
    ASSERT_TRUE(popup("DailyGiftUI")) << last();
    ASSERT_TRUE(click(kGiftClaim)) << last();
    ASSERT_TRUE(popup("RewardPopup")) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["coin"] == 1200; })) << last();
    ASSERT_TRUE(click(kRewardOk)) << last();
    ASSERT_TRUE(popup("DailyGiftUI")) << last();
    ASSERT_TRUE(click(kFreeTab)) << last();
    // The video plays 8 s of frames; its corner reads Close once it ended, Skip before (a
    // skipped video pays nothing and the row stays, so a busy machine just watches again).
    bool paid = false;
    for (int wait : {10, 16, 30}) {
        ASSERT_TRUE(click(kFreeRow1)) << last();
        std::this_thread::sleep_for(std::chrono::seconds(wait));
        ASSERT_TRUE(click(kAdCorner)) << "the video's corner: " << last();
        if ((paid = game.waitFor([](const json& l) { return l["popup"] == "RewardPopup"; }, 3))) break;
        ASSERT_EQ(statusLines(game.statusFile()).back()["coin"], 1200) << "a skipped video paid";
    }
    ASSERT_TRUE(paid) << last();
    ASSERT_TRUE(popup("RewardPopup")) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["coin"] == 1400; })) << last();
    ASSERT_TRUE(click(kRewardOk)) << last();
    ASSERT_TRUE(click(kGiftClose)) << last();
    ASSERT_TRUE(click(kGiftCode)) << last();
    ASSERT_TRUE(popup("GiftCodeManager")) << last();
    ASSERT_TRUE(game.click(kCodeInput.x, kCodeInput.y));
    ASSERT_TRUE(game.type("FIVEBLADES"));
    ASSERT_TRUE(click(kCodeConfirm)) << last();
    ASSERT_TRUE(popup("RewardPopup")) << last();
    ASSERT_TRUE(game.waitFor([](const json& l) { return l["coin"] == 2400 && l["gem"] == 50; })) << last();
    ASSERT_TRUE(click(kRewardOk)) << last();
    EXPECT_EQ(game.stop(), 0) << game.log();
    EXPECT_EQ(prefInt(data, "DataDayGiftClame0"), 2);
    EXPECT_EQ(prefInt(data, "DataFreeReward0"), 1);
    EXPECT_EQ(prefInt(data, "GetGiftCodeFIVEBLADES"), 1);
    fs::remove_all(work);
}

}  // namespace fb
