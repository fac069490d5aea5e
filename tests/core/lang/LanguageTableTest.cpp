/*
 * Feeds small texts to parseLanguageTable and compares every entry and every reported duplicate
 * key. Each case isolates one rule of the line format, and comparing whole lists also catches
 * entries that should not be there.
 */
#include <gtest/gtest.h>

#include "core/lang/LanguageTable.h"

namespace fb {

struct TableCase {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, std::string>> entries;  // every entry, in key order
    std::vector<std::string> duplicates;
};

class LanguageTableCases : public ::testing::TestWithParam<TableCase> {};

TEST_P(LanguageTableCases, ParsesAsWritten) {
    const TableCase& c = GetParam();
    LanguageTable table = parseLanguageTable(c.text);
    std::vector<std::pair<std::string, std::string>> got(table.entries.begin(), table.entries.end());
    EXPECT_EQ(got, c.entries);
    EXPECT_EQ(table.duplicateKeys, c.duplicates);
}

// The first "=" or tab splits a line and later ones belong to the value, so "b\tc=d" gives b and
// "c=d". The split comes before trimming: in "\tb\tBeta" the key is empty and the line is dropped.
// An empty value is kept. A repeated key keeps its first value and is listed once as a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageTableCases,
    ::testing::Values(
        TableCase{"equals", "a=Alpha\nb=Beta", {{"a", "Alpha"}, {"b", "Beta"}}, {}},
        TableCase{"tab", "a\tAlpha", {{"a", "Alpha"}}, {}},
        TableCase{"firstSeparatorWins", "a=x=y\tz\nb\tc=d", {{"a", "x=y\tz"}, {"b", "c=d"}}, {}},
        TableCase{"trimmed", "  a  =   Alpha beta  \n b \t \tBeta\t", {{"a", "Alpha beta"}, {"b", "Beta"}}, {}},
        TableCase{"leadingTabIsAnEmptyKey", "\tb\tBeta", {}, {}},
        TableCase{"lineEnds", "a=1\r\nb=2\n\rc=3\rd=4\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, {}},
        TableCase{"noSeparatorSkipped", "just words\na=1", {{"a", "1"}}, {}},
        TableCase{"emptyKeySkipped", "=value\n \t=x\na=1", {{"a", "1"}}, {}},
        TableCase{"emptyLines", "\n\n\r\na=1\n\n", {{"a", "1"}}, {}},
        TableCase{"emptyValueKept", "a=", {{"a", ""}}, {}},
        TableCase{"duplicateKeepsFirstAndTheRest", "a=first\na=second\nb=2", {{"a", "first"}, {"b", "2"}}, {"a"}},
        TableCase{"lineBreakMark", "a=one\\ntwo", {{"a", "one\ntwo"}}, {}},
        TableCase{"utf8", "home.play=CHƠI NGAY", {{"home.play", "CHƠI NGAY"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace fb
