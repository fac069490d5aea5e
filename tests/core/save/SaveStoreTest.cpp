#include <cmath>
#include <limits>

#include "core/save/AES.h"
#include "core/save/Extension.h"
#include "core/save/MyUtils.h"
#include "core/save/SaveTestSupport.h"
#include "platform/store/SaveFailures.h"

namespace fb {
namespace {

using test::fixture;
using test::LogCapture;
using test::readFile;
using test::TestCoin;
using test::TestNumber;
using test::writeFile;

class SaveStore : public test::SaveStoreTest {};

// A fresh folder reads the shipped text and writes nothing until the first save.
TEST_F(SaveStore, FreshInstallReadsTheShippedTextAndWritesNothing) {
    TestCoin coin{1, 1};
    LogCapture log;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", coin, kSentinelPassword));
    EXPECT_EQ(coin, (TestCoin{100, 5}));
    EXPECT_FALSE(std::filesystem::exists(saved("DataCoin.json")));
    EXPECT_TRUE(log.lines.empty());

    // From then on the saved file is the one read.
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", TestCoin{250, 9}, false, kSentinelPassword));
    EXPECT_NE(readFile(saved("DataCoin.json")), fixture("content/Data/DataCoin.json"));
    TestCoin again;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", again, kSentinelPassword));
    EXPECT_EQ(again, (TestCoin{250, 9}));
}

TEST_F(SaveStore, SentinelWritesPlainJsonAndAPasswordWritesCipherText) {
    const TestCoin coin{31, 4};
    ASSERT_TRUE(MyUtils::SaveData("Plain.json", coin, true, kSentinelPassword));
    EXPECT_EQ(readFile(saved("Plain.json")), R"({"coin":31,"gem":4})");

    ASSERT_TRUE(MyUtils::SaveData("Secret.json", coin, false, "hunter2"));
    const std::string text = readFile(saved("Secret.json"));
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(AES::Decrypt(text, "hunter2"), R"({"coin":31,"gem":4})");

    TestCoin back;
    ASSERT_TRUE(MyUtils::LoadGameData("Secret.json", back, "hunter2"));
    EXPECT_EQ(back, coin);
}

TEST_F(SaveStore, ResourceLoadUsesTheShippedTextAndItsPassword) {
    ASSERT_TRUE(MyUtils::SaveData("DataSecret.json", TestCoin{1, 2}, false, "levelpass"));
    TestCoin shipped;
    ASSERT_TRUE(MyUtils::LoadGameDataResource("DataSecret.json", shipped, "levelpass"));
    EXPECT_EQ(shipped, (TestCoin{7, 8}));
    // The shipped text was written unchanged as the save file.
    EXPECT_EQ(readFile(saved("DataSecret.json")), fixture("content/Data/DataSecret.json"));
    EXPECT_EQ(MyUtils::GetJsonResouse("DataSecret.json", "levelpass"), R"({"coin":7,"gem":8})");
    EXPECT_EQ(MyUtils::GetJsonResouse("DataSecret.json", kSentinelPassword), fixture("content/Data/DataSecret.json"));
}

TEST_F(SaveStore, MissingShippedDefaultFailsWithoutTouchingTheRecord) {
    TestCoin coin{3, 3};
    LogCapture log;
    EXPECT_FALSE(MyUtils::LoadGameData("DataNowhere.json", coin, kSentinelPassword));
    EXPECT_FALSE(MyUtils::LoadGameDataResource("DataBroken.json", coin, kSentinelPassword));
    EXPECT_EQ(coin, (TestCoin{3, 3}));
    EXPECT_EQ(log.lines.size(), 2u);
    std::string error;
    EXPECT_FALSE(MyUtils::GetJsonResouse("DataNowhere.json", kSentinelPassword, &error).has_value());
    EXPECT_NE(error.find("Data/DataNowhere"), std::string::npos);
}

TEST_F(SaveStore, RefusedFileNamesFailCleanly) {
    TestCoin coin;
    LogCapture log;
    EXPECT_FALSE(MyUtils::LoadGameData("../DataCoin.json", coin, kSentinelPassword));
    EXPECT_FALSE(MyUtils::SaveData("/tmp/x.json", coin, false, kSentinelPassword));
    EXPECT_FALSE(MyUtils::DeletFile("a/../../b"));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(SaveStore, DeleteMakesTheNextLoadSeedAgain) {
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", TestCoin{1, 1}, false, kSentinelPassword));
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", TestCoin{2, 2}, false, kSentinelPassword));
    ASSERT_TRUE(MyUtils::DeletFile("DataCoin.json"));
    EXPECT_FALSE(std::filesystem::exists(saved("DataCoin.json")));
    EXPECT_FALSE(std::filesystem::exists(saved("DataCoin.json.bak")));
    EXPECT_TRUE(MyUtils::DeletFile("DataCoin.json"));
    TestCoin coin;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", coin, kSentinelPassword));
    EXPECT_EQ(coin, (TestCoin{100, 5}));
}

TEST_F(SaveStore, ExtensionFormsAreUnencrypted) {
    TestCoin coin = Extension::LoadGameData(TestCoin{}, "DataCoin.json");
    EXPECT_EQ(coin, (TestCoin{100, 5}));
    coin.gem = 60;
    ASSERT_TRUE(Extension::SaveData(coin, "DataCoin.json"));
    EXPECT_EQ(readFile(saved("DataCoin.json")), R"({"coin":100,"gem":60})");
    bool ok = true;
    TestCoin kept = Extension::LoadGameData(TestCoin{4, 4}, "DataMissing.json", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept, (TestCoin{4, 4}));
    EXPECT_EQ(Extension::ConvertStringToInt("x12y"), 12);
}

// A bad save file is moved aside; its backup, else the shipped default, is used;
// play goes on and one line is logged.
TEST_F(SaveStore, BadSaveFileFallsBackToBackupThenShippedDefault) {
    const char* badFiles[] = {"corrupt/truncated.json", "corrupt/empty.json", "corrupt/garbage.bin",
                              "corrupt/not-object.json", "corrupt/wrong-type-coin.json"};
    for (const char* bad : badFiles) {
        for (bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(bad) + (withBackup ? " with backup" : " alone"));
            std::filesystem::remove_all(dir.path());
            const std::string badText = fixture(bad);
            writeFile(saved("DataCoin.json"), badText);
            if (withBackup) writeFile(saved("DataCoin.json.bak"), R"({"coin":40,"gem":2})");

            LogCapture log;
            TestCoin coin;
            ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", coin, kSentinelPassword));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("DataCoin.json.corrupt-1"), std::string::npos) << log.lines[0];
            EXPECT_EQ(readFile(saved("DataCoin.json.corrupt-1")), badText);
            const TestCoin expected = withBackup ? TestCoin{40, 2} : TestCoin{100, 5};
            EXPECT_EQ(coin, expected);
            // The file is good again: the next load is quiet and gives the same record.
            TestCoin again;
            ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", again, kSentinelPassword));
            EXPECT_EQ(again, expected);
            EXPECT_EQ(log.lines.size(), 1u);
        }
    }
}

TEST_F(SaveStore, CipherTextThatCannotBeDecryptedIsABadFile) {
    ASSERT_TRUE(MyUtils::SaveData("Secret.json", TestCoin{5, 6}, false, "right"));
    ASSERT_TRUE(MyUtils::SaveData("Secret.json", TestCoin{7, 8}, false, "right"));
    writeFile(saved("Secret.json"), "not*base64");
    LogCapture log;
    TestCoin coin;
    ASSERT_TRUE(MyUtils::LoadGameData("Secret.json", coin, "right"));
    EXPECT_EQ(coin, (TestCoin{5, 6}));
    EXPECT_EQ(log.lines.size(), 1u);

    // With the wrong password the text decrypts to junk, which is refused as well.
    TestCoin wrong{1, 1};
    EXPECT_FALSE(MyUtils::LoadGameData("Secret.json", wrong, "wrong"));
    EXPECT_EQ(wrong, (TestCoin{1, 1}));
    EXPECT_TRUE(std::filesystem::exists(saved("Secret.json.corrupt-2")));
}

TEST_F(SaveStore, BadFileWithoutAnyDefaultReportsFailure) {
    writeFile(saved("DataNowhere.json"), "{");
    LogCapture log;
    TestCoin coin{9, 9};
    EXPECT_FALSE(MyUtils::LoadGameData("DataNowhere.json", coin, kSentinelPassword));
    EXPECT_EQ(coin, (TestCoin{9, 9}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no usable shipped default"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(std::filesystem::exists(saved("DataNowhere.json.corrupt-1")));
}

// A kill between moving a bad file aside and restoring its backup leaves the backup
// alone: it is used (and the shipped default is not), and it becomes the file again.
TEST_F(SaveStore, MissingFileWithAGoodBackupIsRestoredFromIt) {
    writeFile(saved("DataCoin.json.bak"), R"({"coin":40,"gem":2})");
    LogCapture log;
    TestCoin coin;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", coin, kSentinelPassword));
    EXPECT_EQ(coin, (TestCoin{40, 2}));
    EXPECT_EQ(readFile(saved("DataCoin.json")), R"({"coin":40,"gem":2})");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("DataCoin.json is missing; restored DataCoin.json.bak"), std::string::npos) << log.lines[0];
    // The next save keeps the good record as its backup.
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", TestCoin{41, 2}, false, kSentinelPassword));
    EXPECT_EQ(readFile(saved("DataCoin.json.bak")), R"({"coin":40,"gem":2})");
}

// A shipped default that does not parse is never copied into the data folder, so it
// cannot be moved aside again at every load: nothing piles up and it is logged once.
TEST_F(SaveStore, BadShippedDefaultIsNotCopiedAndReportedOnce) {
    LogCapture log;
    for (int i = 0; i < 6; ++i) {
        TestCoin coin{9, 9};
        EXPECT_FALSE(MyUtils::LoadGameData("DataBroken.json", coin, kSentinelPassword));
        EXPECT_EQ(coin, (TestCoin{9, 9}));
    }
    EXPECT_EQ(log.lines.size(), 1u);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("DataBroken")) << e.path();
}

// A record holding NaN or an infinity is refused at the write: the file keeps its old
// text (which still loads), the failure is logged and counted.
TEST_F(SaveStore, NonFiniteFloatsAreRefusedAtTheWriteAndTheOldFileKept) {
    const int before = SaveFailures::global().count();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        LogCapture log;
        EXPECT_FALSE(MyUtils::SaveData("DataCoin.json", TestNumber{bad}, false, kSentinelPassword));
        EXPECT_FALSE(MyUtils::SaveData("Secret.json", TestNumber{bad}, false, "hunter2"));
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("cannot save DataCoin.json: value: not a finite number"), std::string::npos)
            << log.lines[0];
    }
    EXPECT_EQ(SaveFailures::global().count(), before + 4);
    EXPECT_FALSE(std::filesystem::exists(saved("DataCoin.json")));
    EXPECT_FALSE(std::filesystem::exists(saved("Secret.json")));
    TestNumber fine{2.5f};
    ASSERT_TRUE(MyUtils::SaveData("DataCoin.json", fine, false, kSentinelPassword));
    EXPECT_FALSE(SaveFailures::global().failing() && SaveFailures::global().lastReason().starts_with("DataCoin.json"));
    EXPECT_FALSE(MyUtils::SaveData("DataCoin.json", TestNumber{std::nanf("")}, false, kSentinelPassword));
    TestNumber back;
    ASSERT_TRUE(MyUtils::LoadGameData("DataCoin.json", back, kSentinelPassword));
    EXPECT_EQ(back.value, 2.5f);
}

// Several files saved as one step: all of them land, or (a record that cannot be
// written) none of them, counted as one failed save.
TEST_F(SaveStore, BatchSavesEveryFileOrNone) {
    SaveBatch batch;
    batch.add("DataCoin.json", TestCoin{5, 6});
    batch.add("Other.json", TestNumber{1.5f});
    batch.add("DataCoin.json", TestCoin{7, 8});  // the last record of a file wins
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(readFile(saved("DataCoin.json")), R"({"coin":7,"gem":8})");
    EXPECT_EQ(readFile(saved("Other.json")), R"({"value":1.5})");

    const int before = SaveFailures::global().count();
    LogCapture log;
    SaveBatch spoiled;
    spoiled.add("DataCoin.json", TestCoin{9, 9});
    spoiled.add("Other.json", TestNumber{std::nanf("")});
    EXPECT_FALSE(spoiled.commit());
    EXPECT_EQ(readFile(saved("DataCoin.json")), R"({"coin":7,"gem":8})");
    EXPECT_EQ(SaveFailures::global().count(), before + 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Other.json: value: not a finite number"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace fb
