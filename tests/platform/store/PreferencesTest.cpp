/*
 * Checks the key-value store that holds ints, floats and strings in memory and saves them to
 * prefs.json. Each test roots a Files in its own TempDir and builds a Preferences on it, so no
 * test sees another's data; a second Preferences on the same Files shows what reached the disk.
 * Bad conditions are planted in the folder: a directory that blocks the write, or damaged files
 * put there before the store is constructed, since loading happens in the constructor. A
 * LogCapture has to exist before the step whose lines are counted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

using test::fixture;
using test::LogCapture;
using test::TempDir;
using test::writeFile;

TEST(Preferences, StoresTypedValuesByKey) {
    TempDir dir;
    Files files(dir.path());
    Preferences prefs(files);
    EXPECT_FALSE(prefs.hasKey("IntroStart"));
    EXPECT_EQ(prefs.getInt("IntroStart"), 0);
    EXPECT_EQ(prefs.getInt("LastWave", 1), 1);
    prefs.setInt("IntroStart", 3);
    prefs.setFloat("CurCountTimeFree1", 12.5f);
    prefs.setString("investment", "2026##03##07 09*05*00");
    EXPECT_EQ(prefs.getInt("IntroStart"), 3);
    EXPECT_EQ(prefs.getFloat("CurCountTimeFree1"), 12.5f);
    EXPECT_EQ(prefs.getString("investment"), "2026##03##07 09*05*00");
    // A key of another type reads as the fallback; setting another type replaces it.
    EXPECT_EQ(prefs.getInt("investment", -1), -1);
    prefs.setString("IntroStart", "now text");
    EXPECT_EQ(prefs.getInt("IntroStart", -1), -1);
    EXPECT_EQ(prefs.getString("IntroStart"), "now text");
}

TEST(Preferences, DeleteOneAndDeleteAll) {
    TempDir dir;
    Files files(dir.path());
    Preferences prefs(files);
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.deleteKey("a");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_TRUE(prefs.hasKey("b"));
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
    // Neither key was flushed before this, so the reload shows that flushing an emptied store
    // succeeds and brings no deleted key back.
    ASSERT_TRUE(prefs.flush());
    Preferences again(files);
    EXPECT_FALSE(again.hasKey("b"));
}

TEST(Preferences, WritesOnlyWhenFlushedAndDirty) {
    TempDir dir;
    Files files(dir.path());
    Preferences prefs(files);
    EXPECT_FALSE(prefs.dirty());
    prefs.setFloat("volume", 0.3f);
    EXPECT_TRUE(prefs.dirty());
    // Setting a value changes memory only; the file first appears with the flush.
    EXPECT_FALSE(files.exists(Preferences::kFileName));
    ASSERT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_TRUE(files.exists(Preferences::kFileName));

    Preferences reloaded(files);
    // 0.3 has no exact binary form, so exact equality holds only if the file keeps enough digits
    // to give back the same float.
    EXPECT_EQ(reloaded.getFloat("volume"), 0.3f);
}

// Keys set to the values already on disk write nothing (a blocked write would fail the flush).
TEST(Preferences, SettingTheWrittenValuesAgainWritesNothing) {
    TempDir dir;
    Files files(dir.path());
    Preferences prefs(files);
    prefs.setInt("a", 1);
    prefs.setString("b", "x");
    ASSERT_TRUE(prefs.flush());
    // A directory now has the name that a write needs for its temporary file, so a flush that
    // tries to write fails. The flush that succeeds below therefore proves that no write was
    // tried.
    std::filesystem::create_directories(dir.path() / "prefs.json.tmp");  // blocks any write
    prefs.setInt("a", 1);
    prefs.deleteKey("b");
    prefs.setString("b", "x");
    // Deleting and re-adding b counts as a change even though the contents match the file again;
    // it is the flush that finds nothing to write and clears the flag.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    LogCapture log;
    prefs.setInt("a", 2);
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.dirty());
    // The failed flush left the store dirty, so once the obstacle is gone a retry writes the 2
    // without the value being set again.
    std::filesystem::remove(dir.path() / "prefs.json.tmp");
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(Preferences(files).getInt("a"), 2);
}

TEST(Preferences, FlushFailureKeepsTheStoreDirtyAndLogsOnce) {
    TempDir dir;
    Files files(dir.path());
    Preferences prefs(files);
    std::filesystem::create_directories(dir.path() / "prefs.json.tmp");  // blocks the write
    LogCapture log;
    prefs.setInt("a", 1);
    EXPECT_FALSE(prefs.flush());
    // The second failure still returns false but adds no line, so repeated retries do not fill the
    // log.
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(log.lines.size(), 1u);
    std::filesystem::remove(dir.path() / "prefs.json.tmp");
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(Preferences(files).getInt("a"), 1);
}

// A value the file cannot hold is refused where it is set: the old value stays and the
// next load still reads the file.
TEST(Preferences, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    TempDir dir;
    Files files(dir.path());
    {
        Preferences prefs(files);
        prefs.setFloat("CurCountTimeFree1", 12.5f);
        LogCapture log;
        // Two starting points: the NaN goes to a key that already holds 12.5, which has to
        // survive, and the infinity to a key never set, which has to stay absent. Each refusal
        // logs its own line.
        prefs.setFloat("CurCountTimeFree1", std::numeric_limits<float>::quiet_NaN());
        prefs.setFloat("CurCountTimeFree2", -std::numeric_limits<float>::infinity());
        // An ASSERT, because the next line indexes the first entry and has to be skipped when
        // there is none.
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("CurCountTimeFree1, not a finite number"), std::string::npos) << log.lines[0];
        EXPECT_EQ(prefs.getFloat("CurCountTimeFree1"), 12.5f);
        EXPECT_FALSE(prefs.hasKey("CurCountTimeFree2"));
        ASSERT_TRUE(prefs.flush());
    }
    // Created after the first capture has left its scope and handed the sink back, so it holds
    // only lines logged by the reload.
    LogCapture log;
    Preferences reloaded(files);
    EXPECT_EQ(reloaded.getFloat("CurCountTimeFree1"), 12.5f);
    // The streamed text is evaluated only when the check fails, that is when at least one line
    // exists, so the index is valid.
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

// A bad prefs file is moved aside; the backup is used when good, else the store starts empty.
TEST(Preferences, BadFileIsMovedAsideAndBackupOrEmptyUsed) {
    // Each kind of damage is loaded once alone and once with a good backup, in a new folder every
    // time, which is why the moved file gets the number 1 in each case.
    const char* badFiles[] = {"corrupt/truncated.json", "corrupt/empty.json", "corrupt/garbage.bin",
                              "corrupt/not-object.json", "corrupt/wrong-type-prefs.json"};
    for (const char* bad : badFiles) {
        for (bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(bad) + (withBackup ? " with backup" : " alone"));
            TempDir dir;
            Files files(dir.path());
            const std::string badText = fixture(bad);
            writeFile(dir.path() / "prefs.json", badText);
            if (withBackup) writeFile(dir.path() / "prefs.json.bak", fixture("good-prefs.json"));

            LogCapture log;
            Preferences prefs(files);
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("prefs.json.corrupt-1"), std::string::npos) << log.lines[0];
            // The moved file keeps its content byte for byte, so nothing in the bad file is lost.
            EXPECT_EQ(files.readAll("prefs.json.corrupt-1"), badText);
            if (withBackup) {
                EXPECT_EQ(prefs.getInt("IntroStart"), 3);
                EXPECT_EQ(prefs.getString("DataDateTimeGift1"), "2026##01##02 08*00*00");
                // Restoring puts the backup's exact bytes back under the main name, not just its
                // values in memory.
                EXPECT_EQ(files.readAll("prefs.json"), fixture("good-prefs.json"));
            } else {
                EXPECT_FALSE(prefs.hasKey("IntroStart"));
                // Starting empty writes nothing: with the bad file moved away, the main name stays
                // free.
                EXPECT_FALSE(files.exists("prefs.json"));
            }
        }
    }
}

// A kill between moving a bad file aside and restoring its backup leaves only the backup.
TEST(Preferences, MissingFileWithAGoodBackupUsesTheBackup) {
    TempDir dir;
    Files files(dir.path());
    test::writeFile(dir.path() / "prefs.json.bak", R"({"ints":{"IntroStart":3}})");
    LogCapture log;
    Preferences prefs(files);
    EXPECT_EQ(prefs.getInt("IntroStart"), 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("prefs.json is missing; restored prefs.json.bak"), std::string::npos) << log.lines[0];
    EXPECT_EQ(test::readFile(dir.path() / "prefs.json"), R"({"ints":{"IntroStart":3}})");
}

TEST(Preferences, BadFileWithBadBackupStartsEmpty) {
    TempDir dir;
    Files files(dir.path());
    writeFile(dir.path() / "prefs.json", fixture("corrupt/truncated.json"));
    writeFile(dir.path() / "prefs.json.bak", fixture("corrupt/empty.json"));
    LogCapture log;
    Preferences prefs(files);
    // One line covers the whole recovery, although both files turn out to be bad.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(prefs.hasKey("IntroStart"));
    // Only the main file is moved aside; an unusable backup stays where it was.
    EXPECT_TRUE(files.exists("prefs.json.bak"));
}

}  // namespace
}  // namespace fb
