// A process killed at any moment while saving leaves a save that loads: the old
// record or the new one, never a mix and never a broken file.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/AES.h"
#include "core/save/MyUtils.h"
#include "core/save/SaveTestSupport.h"
#include "platform/store/Files.h"

namespace fb {
namespace {

using test::LogCapture;

struct Ledger {
    std::string owner;
    std::vector<int> entries;  // large enough that a write takes a while
    bool operator==(const Ledger&) const = default;
};
FB_RECORD(Ledger, owner, entries)

Ledger makeLedger(const std::string& owner, int seed, int entries = 20000) {
    Ledger l{owner, {}};
    for (int i = 0; i < entries; ++i) l.entries.push_back(seed * 100000 + i);
    return l;
}

// The longest pause before a kill, in microseconds: a few times what one save takes in
// this build (a sanitized build saves many times slower), never under `floorUs`, so the
// kills keep landing inside writes whatever the build and the machine's load.
template <class Save>
unsigned killWindowUs(unsigned floorUs, Save&& saveOnce) {
    const auto start = std::chrono::steady_clock::now();
    saveOnce();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return std::max<unsigned>(floorUs, static_cast<unsigned>(3 * took.count()));
}

class CrashSafety : public test::SaveStoreTest {};

TEST_F(CrashSafety, KilledWhileSavingLeavesTheOldOrTheNewRecord) {
    const Ledger a = makeLedger("old", 1), b = makeLedger("new", 2);
    const unsigned window = killWindowUs(4000, [&] { MyUtils::SaveData("DataLedger.json", a, false, kSentinelPassword); });
    for (const char* file : {"DataLedger.json", "DataLedger.json.bak"}) std::filesystem::remove(saved(file));
    std::mt19937 rng(20260307);
    int interrupted = 0;  // rounds that killed a write half-way (a staging file was left)
    for (int round = 0; round < 300; ++round) {
        const bool cipher = round % 2 == 1;
        const std::string name = cipher ? "DataLedgerSecret.json" : "DataLedger.json";
        const std::string password = cipher ? "ledger pass" : kSentinelPassword;

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) MyUtils::SaveData(name, i % 2 ? b : a, false, password);
        }
        usleep(rng() % window);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        interrupted += std::filesystem::exists(saved(name + ".tmp"));
        // Whatever was killed, every save file on disk holds one of the two records.
        for (const std::string& file : {name, name + ".bak"}) {
            if (!std::filesystem::exists(saved(file))) continue;
            std::string json = test::readFile(saved(file));
            if (cipher) json = AES::Decrypt(json, password).value_or("");
            Ledger got;
            ASSERT_TRUE(fromJson(json, got)) << "round " << round << ": " << file;
            ASSERT_TRUE(got == a || got == b) << "round " << round << ": " << file;
        }
        if (!std::filesystem::exists(saved(name))) continue;  // killed before the first save finished
        LogCapture log;
        Ledger loaded;
        ASSERT_TRUE(MyUtils::LoadGameData(name, loaded, password));
        ASSERT_TRUE(loaded == a || loaded == b);
        ASSERT_TRUE(log.lines.empty()) << log.lines[0];
    }
    EXPECT_GT(interrupted, 0) << "no kill landed during a write; the test proves nothing";
}

// A group of saves (a win: bag, wallet, hero, campaign) killed at any moment is, once
// the next start has finished its journal, either wholly old or wholly new: never the
// coins of a win without its level passed.
TEST_F(CrashSafety, KilledWhileSavingAGroupLeavesAllOfItOrNone) {
    const char* names[] = {"DataItem.json", "DataCoin.json", "DataPlayer1.json", "DataMap.json"};
    std::vector<Ledger> a, b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(makeLedger("old", 10 + i, 2000));
        b.push_back(makeLedger("new", 20 + i, 2000));
    }
    const unsigned window = killWindowUs(6000, [&] {
        SaveBatch batch;
        for (int f = 0; f < 4; ++f) batch.add(names[f], a[f]);
        batch.commit();
    });
    for (const char* file : names) {
        std::filesystem::remove(saved(file));
        std::filesystem::remove(saved(std::string(file) + ".bak"));
    }
    std::mt19937 rng(20261226);
    int unfinished = 0;  // rounds killed inside a group: the journal was left
    int fresh = 0;       // rounds killed before the first group landed
    for (int round = 0; round < 250; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                SaveBatch batch;
                for (int f = 0; f < 4; ++f) batch.add(names[f], i % 2 ? b[f] : a[f]);
                batch.commit();
            }
        }
        usleep(rng() % window);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        unfinished += std::filesystem::exists(saved(Files::kJournalName));
        Files::setGlobalRoot(dir.path());  // the next start
        ASSERT_TRUE(Files::global().settleJournal()) << "round " << round;
        int missing = 0, olds = 0, news = 0;
        for (int f = 0; f < 4; ++f) {
            if (!std::filesystem::exists(saved(names[f]))) {
                ++missing;
                continue;
            }
            Ledger got;
            ASSERT_TRUE(fromJson(test::readFile(saved(names[f])), got)) << "round " << round << ": " << names[f];
            olds += got == a[f];
            news += got == b[f];
        }
        // Killed before the first group landed, or every file from the same group.
        ASSERT_TRUE(missing == 4 || olds == 4 || news == 4)
            << "round " << round << ": " << missing << " missing, " << olds << " old, " << news << " new";
        fresh += missing == 4;
    }
    EXPECT_GT(unfinished, 10) << "few kills landed inside a group; the test proves little";
    EXPECT_LT(fresh, 125) << "most kills came before the first group";
}

}  // namespace
}  // namespace fb
