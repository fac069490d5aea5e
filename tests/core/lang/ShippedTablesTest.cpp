// The shipped tables: English and Vietnamese hold the same keys with the same "{n}"
// marks, and every key the code names exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/lang/LanguageTable.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

LanguageTable shipped(const char* name) {
    fs::path path = fs::path(FB_SOURCE_DIR) / "content" / "Localization" / (std::string(name) + ".txt");
    EXPECT_TRUE(fs::exists(path)) << path;
    return parseLanguageTable(readFile(path));
}

std::set<std::string> marks(const std::string& text) {
    std::set<std::string> out;
    static const std::regex mark(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

}  // namespace

TEST(ShippedTables, EnglishAndVietnameseHoldTheSameKeysAndMarks) {
    LanguageTable en = shipped("English");
    LanguageTable vi = shipped("Vietnamese");
    EXPECT_TRUE(en.duplicateKeys.empty());
    EXPECT_TRUE(vi.duplicateKeys.empty());
    ASSERT_FALSE(en.entries.empty());
    for (const auto& [key, text] : en.entries) {
        const std::string* other = vi.find(key);
        if (!other) {
            ADD_FAILURE() << "Vietnamese lacks " << key;
            continue;
        }
        EXPECT_FALSE(other->empty()) << key;
        EXPECT_EQ(marks(text), marks(*other)) << key;
    }
    for (const auto& [key, text] : vi.entries) EXPECT_TRUE(en.find(key)) << "English lacks " << key;
}

// Keys appear in code as "@key" labels, tr("key") / trf("key", ...) and plain "section.name"
// literals of a section the tables use; each must be in the English table.
TEST(ShippedTables, EveryKeyTheCodeNamesExists) {
    LanguageTable en = shipped("English");
    std::set<std::string> sections;
    for (const auto& [key, text] : en.entries) sections.insert(key.substr(0, key.find('.')));
    static const std::regex label(R"re("@([a-z]+\.[A-Za-z0-9_.]+)")re");
    static const std::regex literal(R"re("([a-z]+)\.([A-Za-z0-9_.]+)")re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FB_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string code = readFile(entry.path());
        for (auto it = std::sregex_iterator(code.begin(), code.end(), label); it != std::sregex_iterator(); ++it) {
            ++found;
            EXPECT_TRUE(en.find((*it)[1].str())) << entry.path().filename() << ": " << (*it)[1];
        }
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
            if (!sections.count((*it)[1].str())) continue;
            ++found;
            std::string key = (*it)[1].str() + "." + (*it)[2].str();
            EXPECT_TRUE(en.find(key)) << entry.path().filename() << ": " << key;
        }
    }
    EXPECT_GT(found, 50);
}

}  // namespace fb
