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
    const Case cases[] = {
        {"DataCoin.json", true}, {"heroes/Player1.json", true}, {"a/b/c.txt", true}, {"..json", true},
        {"", false},            {"..", false},                 {".", false},         {"../x", false},
        {"a/../x", false},      {"/etc/passwd", false},        {"a//b", false},      {"a/", false},
        {"a\\b", false},        {"./a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::isSafeName(c.name), c.safe) << c.name;
    EXPECT_FALSE(Files::isSafeName(std::string_view("a\0b", 3)));
}

TEST(Files, RefusedNamesAreErrorsNotFiles) {
    TempDir dir;
    Files files(dir.path() / "data");
    std::string error;
    EXPECT_FALSE(files.writeAll("../escape.json", "x", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.json"));
    EXPECT_FALSE(files.readAll("/etc/hostname").has_value());
    EXPECT_FALSE(files.remove("../data", &error));
    EXPECT_FALSE(files.exists(".."));
}

TEST(Files, WriteKeepsThePreviousFileAsBackup) {
    TempDir dir;
    Files files(dir.path() / "data");  // created on the first write
    ASSERT_TRUE(files.writeAll("sub/a.json", "first"));
    EXPECT_FALSE(files.exists("sub/a.json.bak"));
    ASSERT_TRUE(files.writeAll("sub/a.json", "second"));
    ASSERT_TRUE(files.writeAll("sub/a.json", "third"));
    EXPECT_EQ(files.readAll("sub/a.json"), "third");
    EXPECT_EQ(files.readAll("sub/a.json.bak"), "second");
    EXPECT_FALSE(files.exists("sub/a.json.tmp"));
    EXPECT_FALSE(files.exists("sub/a.json.bak.tmp"));
}

TEST(Files, WritesAnyBytesWhole) {
    TempDir dir;
    Files files(dir.path());
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(files.writeAll("big.bin", bytes));
    EXPECT_EQ(readFile(dir.path() / "big.bin"), bytes);
    EXPECT_EQ(files.readAll("big.bin"), bytes);
}

TEST(Files, RemoveDeletesFileAndBackupAndToleratesMissing) {
    TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAll("a.json", "1"));
    ASSERT_TRUE(files.writeAll("a.json", "2"));
    ASSERT_TRUE(files.remove("a.json"));
    EXPECT_FALSE(files.exists("a.json"));
    EXPECT_FALSE(files.exists("a.json.bak"));
    EXPECT_TRUE(files.remove("a.json"));
}

TEST(Files, MissingFileReadIsAnError) {
    TempDir dir;
    Files files(dir.path());
    std::string error;
    EXPECT_FALSE(files.readAll("nope.json", &error).has_value());
    EXPECT_NE(error.find("nope.json"), std::string::npos);
}

TEST(Files, MoveAsideKeepsEveryBadFileUnderAFreshName) {
    TempDir dir;
    Files files(dir.path());
    ASSERT_TRUE(files.writeAll("a.json", "bad one"));
    EXPECT_EQ(files.moveAside("a.json"), "a.json.corrupt-1");
    ASSERT_TRUE(files.writeAll("a.json", "bad two"));
    EXPECT_EQ(files.moveAside("a.json"), "a.json.corrupt-2");
    EXPECT_FALSE(files.exists("a.json"));
    EXPECT_EQ(files.readAll("a.json.corrupt-1"), "bad one");
    EXPECT_EQ(files.readAll("a.json.corrupt-2"), "bad two");
    EXPECT_FALSE(files.moveAside("a.json").has_value());
}

TEST(Files, DefaultDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultDataDir(), "/xdg/data/fiveblades");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDataDir(), "/home/player/.local/share/fiveblades");
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace fb
