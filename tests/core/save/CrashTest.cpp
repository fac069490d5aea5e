// A process killed at any moment while saving leaves a save that loads: the old
// record or the new one, never a mix and never a broken file.
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/AES.h"
#include "core/save/MyUtils.h"
#include "core/save/SaveTestSupport.h"

namespace fb {
namespace {

using test::LogCapture;

struct Ledger {
    std::string owner;
    std::vector<int> entries;  // large enough that a write takes a while
    bool operator==(const Ledger&) const = default;
};
FB_RECORD(Ledger, owner, entries)

Ledger makeLedger(const std::string& owner, int seed) {
    Ledger l{owner, {}};
    for (int i = 0; i < 20000; ++i) l.entries.push_back(seed * 100000 + i);
    return l;
}

class CrashSafety : public test::SaveStoreTest {};

TEST_F(CrashSafety, KilledWhileSavingLeavesTheOldOrTheNewRecord) {
    const Ledger a = makeLedger("old", 1), b = makeLedger("new", 2);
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
        usleep(rng() % 4000);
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

}  // namespace
}  // namespace fb
