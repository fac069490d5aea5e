/*
 * Checks file storage against a real temporary folder: which names are accepted, how a write keeps
 * the previous text as a backup, and how bad files are moved aside. The larger part covers group
 * writes, where a journal lets a set of files interrupted halfway be completed by a later
 * settleJournal call. Those tests compare two views, the raw disk through readFile and the
 * contents as Files reports them, which differ while a journal is pending. Each folder test makes
 * its own TempDir, so the tests share no files.
 */
#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

using test::readFile;
using test::TempDir;

TEST(Files, AcceptsOnlyNamesThatStayInsideTheFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A name is judged part by part: an empty part, "." or ".." is refused, while "..json" is an
    // ordinary file name. Backslashes and absolute paths are refused as well.
    const Case cases[] = {
        {"DataCoin.json", true}, {"heroes/Player1.json", true}, {"a/b/c.txt", true}, {"..json", true},
        {"", false},            {"..", false},                 {".", false},         {"../x", false},
        {"a/../x", false},      {"/etc/passwd", false},        {"a//b", false},      {"a/", false},
        {"a\\b", false},        {"./a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::isSafeName(c.name), c.safe) << c.name;
    // The length is passed explicitly because a plain C string would end at the zero byte and
    // arrive as just "a".
    EXPECT_FALSE(Files::isSafeName(std::string_view("a\0b", 3)));
}

TEST(Files, RefusedNamesAreErrorsNotFiles) {
    TempDir dir;
    // The data folder sits one level below the temporary one, so a "../" name that did get through
    // would land where the exists check looks for it.
    Files files(dir.path() / "data");
    std::string error;
    EXPECT_FALSE(files.writeAll("../escape.json", "x", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.json"));
    // Joining a folder with an absolute path through std::filesystem yields the absolute path
    // alone, so the name itself has to be turned down.
    EXPECT_FALSE(files.readAll("/etc/hostname").has_value());
    EXPECT_FALSE(files.remove("../data", &error));
    EXPECT_FALSE(files.exists(".."));
}

TEST(Files, WriteKeepsThePreviousFileAsBackup) {
    TempDir dir;
    Files files(dir.path() / "data");  // created on the first write
    ASSERT_TRUE(files.writeAll("sub/a.json", "first"));
    // The first write has nothing to back up, so no .bak may appear.
    EXPECT_FALSE(files.exists("sub/a.json.bak"));
    ASSERT_TRUE(files.writeAll("sub/a.json", "second"));
    ASSERT_TRUE(files.writeAll("sub/a.json", "third"));
    EXPECT_EQ(files.readAll("sub/a.json"), "third");
    // Only one earlier text is kept: after the third write the backup holds "second", and "first"
    // is gone.
    EXPECT_EQ(files.readAll("sub/a.json.bak"), "second");
    // Neither the file nor its backup may leave a staging file behind after a successful write.
    EXPECT_FALSE(files.exists("sub/a.json.tmp"));
    EXPECT_FALSE(files.exists("sub/a.json.bak.tmp"));
}

TEST(Files, WritesAnyBytesWhole) {
    TempDir dir;
    Files files(dir.path());
    std::string bytes(200000, '\0');
    // As 7 is odd, i · 7 runs through all 256 byte values, zero and line breaks included, so text
    // handling or a stop at a zero byte would show up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(files.writeAll("big.bin", bytes));
    EXPECT_EQ(readFile(dir.path() / "big.bin"), bytes);
    EXPECT_EQ(files.readAll("big.bin"), bytes);
}

TEST(Files, RemoveDeletesFileAndBackupAndToleratesMissing) {
    TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAll("a.json", "1"));
    // The second write is what creates the backup that remove must delete too.
    ASSERT_TRUE(files.writeAll("a.json", "2"));
    ASSERT_TRUE(files.remove("a.json"));
    EXPECT_FALSE(files.exists("a.json"));
    EXPECT_FALSE(files.exists("a.json.bak"));
    // Removing a file that is already gone counts as success, so a caller need not check first.
    EXPECT_TRUE(files.remove("a.json"));
}

TEST(Files, MissingFileReadIsAnError) {
    TempDir dir;
    Files files(dir.path());
    std::string error;
    EXPECT_FALSE(files.readAll("nope.json", &error).has_value());
    EXPECT_NE(error.find("nope.json"), std::string::npos);
}

TEST(Files, MoveAsideKeepsTheNewestBadCopiesUnderFreshNames) {
    TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAll("a.json", "bad one"));
    EXPECT_EQ(files.moveAside("a.json"), "a.json.corrupt-1");
    ASSERT_TRUE(files.writeAll("a.json", "bad two"));
    EXPECT_EQ(files.moveAside("a.json"), "a.json.corrupt-2");
    EXPECT_FALSE(files.exists("a.json"));
    EXPECT_EQ(files.readAll("a.json.corrupt-1"), "bad one");
    EXPECT_EQ(files.readAll("a.json.corrupt-2"), "bad two");
    // With no file to move there is no new name to return, so the result is empty.
    EXPECT_FALSE(files.moveAside("a.json").has_value());

    // A file that keeps coming back bad cannot pile up copies: the newest few stay.
    for (int i = 3; i <= 8; ++i) {
        ASSERT_TRUE(files.writeAll("a.json", "bad " + std::to_string(i)));
        // Numbers keep rising although older copies are deleted, so a new copy never takes the
        // name of one still kept.
        EXPECT_EQ(files.moveAside("a.json"), "a.json.corrupt-" + std::to_string(i));
    }
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        copies += e.path().filename().string().starts_with("a.json.corrupt-");
    EXPECT_EQ(copies, Files::kKeptCorruptCopies);
    // The surviving numbers are written out here, so this range has to change together with
    // kKeptCorruptCopies.
    for (int i = 6; i <= 8; ++i) EXPECT_EQ(files.readAll("a.json.corrupt-" + std::to_string(i)), "bad " + std::to_string(i));
    // Another file's copies are its own.
    ASSERT_TRUE(files.writeAll("b.json", "bad b"));
    EXPECT_EQ(files.moveAside("b.json"), "b.json.corrupt-1");
    EXPECT_TRUE(files.exists("a.json.corrupt-6"));
}

// ---------------------------------------------------------------- group writes

const std::vector<FileText> kOld = {{"a.json", "old a"}, {"b.json", "old b"}, {"sub/c.json", "old c"}, {"d.json", "old d"}};
// The names and their order match kOld, because the tests below index both lists with the same i.
const std::vector<FileText> kNew = {{"a.json", "new a"}, {"b.json", "new b"}, {"sub/c.json", "new c"}, {"d.json", "new d"}};

// Reads through Files and not straight from disk, so texts still waiting in a pending journal
// count as written.
void expectFiles(const Files& files, const std::vector<FileText>& want) {
    for (const FileText& f : want) EXPECT_EQ(files.readAll(f.name), f.text) << f.name;
}

TEST(Files, GroupWriteReplacesEveryFileAndLeavesNoJournal) {
    TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeGroup(kOld));
    ASSERT_TRUE(files.writeGroup(kNew));
    expectFiles(files, kNew);
    EXPECT_EQ(files.readAll("a.json.bak"), "old a");  // each file keeps its backup
    EXPECT_FALSE(std::filesystem::exists(dir.path() / Files::kJournalName));
    EXPECT_FALSE(files.writeGroup({{"../x.json", "no"}}));
    // The journal's own name can't be a member of a group, since writing that member would
    // overwrite the record of the group itself.
    EXPECT_FALSE(files.writeGroup({{Files::kJournalName, "no"}}));
}

// A process killed in a group write leaves one of these: no journal (killed before it
// landed: every file old), or the journal with the first k files new. For every k the
// next start finishes the group. A file that cannot be written stands in for the kill:
// a folder in the way of its staging file stops the group right there.
TEST(Files, GroupWriteStoppedAtAnyFileIsFinishedByTheNextStart) {
    for (size_t stopAt = 0; stopAt < kNew.size(); ++stopAt) {
        SCOPED_TRACE("stopped at " + kNew[stopAt].name);
        TempDir dir;
        {
            // The inner scope ends this Files object as a dead process would, so the one created
            // afterwards knows only what is on disk.
            Files files(dir.path());
            ASSERT_TRUE(files.writeGroup(kOld));
            std::filesystem::create_directories(dir.path() / (kNew[stopAt].name + ".tmp"));
            std::string error;
            EXPECT_FALSE(files.writeGroup(kNew, &error));
            EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
            // This reads the disk directly. With stopAt = 2, a and b are new while sub/c and d are
            // still old, although the same Files object reports all four as new just below.
            for (size_t i = 0; i < kNew.size(); ++i)
                EXPECT_EQ(readFile(dir.path() / kNew[i].name), i < stopAt ? kNew[i].text : kOld[i].text);
            // This run reads the group as written, and cannot write past it.
            expectFiles(files, kNew);
            // A newer text written now would be replaced by the older one in the journal once that
            // is settled, so the write is refused.
            EXPECT_FALSE(files.writeAll(kNew[stopAt].name, "newer"));
            EXPECT_FALSE(files.settleJournal());
        }
        // With the obstacle gone, the staging file can be created and the group can go through.
        std::filesystem::remove(dir.path() / (kNew[stopAt].name + ".tmp"));
        Files restarted(dir.path());
        for (size_t i = 0; i < kNew.size(); ++i)  // until it settles, the disk as the stop left it
            EXPECT_EQ(restarted.readAll(kNew[i].name), i < stopAt ? kNew[i].text : kOld[i].text);
        // Creating the object does not finish the group; settleJournal does. A program has to call
        // it before it reads files that may belong to an interrupted group.
        ASSERT_TRUE(restarted.settleJournal());
        expectFiles(restarted, kNew);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / Files::kJournalName));
        // Files written before the stop were not written again: their backups still hold the old text.
        if (stopAt > 0) {
            // Writing a.json a second time would have pushed "new a" into its backup.
            EXPECT_EQ(restarted.readAll("a.json.bak"), "old a");
        }
        // Once the journal is settled, ordinary writes are accepted again.
        ASSERT_TRUE(restarted.writeAll("a.json", "after"));
        EXPECT_EQ(restarted.readAll("a.json"), "after");
    }
}

TEST(Files, UnreadableJournalIsMovedAsideAndNothingOfItWritten) {
    // The first journal is cut off in the middle of the JSON; the second parses but names a file
    // outside the folder. Both are rejected as a whole.
    for (const char* journal : {"{\"files\":[{\"name\":\"a.json\",\"text\":", "{\"files\":[{\"name\":\"../a.json\",\"text\":\"x\"}]}"}) {
        TempDir dir;
        Files files(dir.path());
        ASSERT_TRUE(files.writeAll("a.json", "old a"));
        test::writeFile(dir.path() / Files::kJournalName, journal);
        std::string error;
        // The first call fails but also moves the journal away, so the second call below finds
        // none and succeeds. A bad journal therefore can't block each later start.
        EXPECT_FALSE(files.settleJournal(&error));
        EXPECT_NE(error.find("moved to SaveJournal.json.corrupt-1"), std::string::npos) << error;
        EXPECT_EQ(files.readAll("a.json"), "old a");
        EXPECT_TRUE(files.settleJournal());  // nothing left to finish
    }
}

TEST(Files, DefaultDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied before anything is set, because setenv may invalidate the pointers
    // that getenv returned.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("HOME", "/home/player", 1);
    // Both variables are set at this point, so the result shows that XDG_DATA_HOME wins. Once it
    // is unset, the folder is built from HOME with .local/share added.
    EXPECT_EQ(defaultDataDir("fiveblades"), "/xdg/data/fiveblades");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDataDir("fiveblades"), "/home/player/.local/share/fiveblades");
    // The environment belongs to the whole process, so values that were set before are put back
    // for the tests that run later.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace fb
