// One language's text table: key to text, read from a table file of "key=value" or
// "key<TAB>value" lines.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

struct LanguageTable {
    std::map<std::string, std::string, std::less<>> entries;
    std::vector<std::string> duplicateKeys;  // keys met again after their first line (the first value kept)

    const std::string* find(std::string_view key) const;
};

// Lines end at "\r\n", "\n\r" or "\n" (a lone "\r" too); each splits at its first tab or
// "=" into a key and a value, both trimmed. Empty lines, lines without a separator and
// lines with an empty key are skipped. A key met twice keeps its first value and logs
// "Error Key: " + key, so one bad line never loses the rest of the table. "\n" written in a
// value stands for a line break.
LanguageTable parseLanguageTable(std::string_view text);

}  // namespace fb
