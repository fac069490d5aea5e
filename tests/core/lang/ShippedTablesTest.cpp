// The shipped tables: English and Vietnamese hold the same keys with the same "{n}"
// marks, and every key the code names exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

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

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isKeyChar(char c) { return isLower(c) || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '.'; }

// The "{n}" marks of a text.
std::set<std::string> marks(const std::string& text) {
    std::set<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) ++j;
        if (j > i + 1 && j < text.size() && text[j] == '}') out.insert(text.substr(i, j + 1 - i));
    }
    return out;
}

// Every quoted "section.name" in the code (with the given prefix inside the quotes, "@" for
// labels), as {section, name}; a match resumes after its closing quote.
std::vector<std::pair<std::string, std::string>> quotedKeys(const std::string& code, const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '"' || code.compare(i + 1, prefix.size(), prefix) != 0) continue;
        size_t a = i + 1 + prefix.size(), j = a;
        while (j < code.size() && isLower(code[j])) ++j;
        if (j == a || j >= code.size() || code[j] != '.') continue;
        size_t b = ++j;
        while (j < code.size() && isKeyChar(code[j])) ++j;
        if (j == b || j >= code.size() || code[j] != '"') continue;
        out.emplace_back(code.substr(a, b - 1 - a), code.substr(b, j - b));
        i = j;
    }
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
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FB_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string code = readFile(entry.path());
        for (const auto& [section, name] : quotedKeys(code, "@")) {
            ++found;
            EXPECT_TRUE(en.find(section + "." + name)) << entry.path().filename() << ": " << section << "." << name;
        }
        for (const auto& [section, name] : quotedKeys(code, "")) {
            if (!sections.count(section)) continue;
            ++found;
            EXPECT_TRUE(en.find(section + "." + name)) << entry.path().filename() << ": " << section << "." << name;
        }
    }
    EXPECT_GT(found, 50);
}

}  // namespace fb
