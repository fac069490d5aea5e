/*
 * Checks how text is looked up under a root folder: the name as given comes first, then the name
 * with .json or .txt added. Paths that climb out of the root are refused.
 */
#include <gtest/gtest.h>

#include "platform/store/Resources.h"
#include "platform/store/StoreTestSupport.h"

namespace fb {
namespace {

using test::TempDir;
using test::writeFile;

TEST(Resources, TriesThePathThenJsonThenTxt) {
    TempDir dir;
    writeFile(dir.path() / "Data/DataMap.json", "map json");
    writeFile(dir.path() / "TextTip.txt", "tips");
    // Both level1 and level1.json exist, so reading "bare" proves that the exact name wins.
    writeFile(dir.path() / "level1", "bare");
    writeFile(dir.path() / "level1.json", "json");
    Resources res(dir.path());
    EXPECT_EQ(res.loadText("Data/DataMap"), "map json");
    EXPECT_EQ(res.loadText("Data/DataMap.json"), "map json");
    EXPECT_EQ(res.loadText("TextTip"), "tips");
    EXPECT_EQ(res.loadText("level1"), "bare");
}

TEST(Resources, MissingOrEscapingPathIsAClearError) {
    TempDir dir;
    writeFile(dir.path() / "inside.json", "{}");
    // The root lies one level below inside.json, so "../inside" points at a file that exists: it
    // fails for leaving the root, not for being absent.
    Resources res(dir.path() / "content");
    std::string error;
    EXPECT_FALSE(res.loadText("Data/Nothing", &error).has_value());
    EXPECT_NE(error.find("Data/Nothing"), std::string::npos);
    EXPECT_FALSE(res.loadText("../inside", &error).has_value());
    EXPECT_NE(error.find("refused"), std::string::npos);
}

TEST(Resources, FindsAContentFolder) {
    // Either next to the test executable or the source tree's: it must be a folder named content.
    EXPECT_EQ(Resources::findContentRoot("fiveblades-content.txt").filename(), "content");
}

}  // namespace
}  // namespace fb
