/*
 * Turns the text of a table file into a key-to-text map in one pass, cutting views out of the
 * input and copying only what is stored, and answers lookups in that map.
 */
#include "core/lang/LanguageTable.h"

#include "platform/base/Log.h"

namespace fb {

namespace {

std::string_view trim(std::string_view s) {
    const char* space = " \t\v\f\r\n";
    size_t begin = s.find_first_not_of(space);
    if (begin == std::string_view::npos) return {};
    size_t end = s.find_last_not_of(space);
    return s.substr(begin, end - begin + 1);
}

}  // namespace

// The pointer leads into the map and stays good while that entry and the table exist.
const std::string* LanguageTable::find(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

LanguageTable parseLanguageTable(std::string_view text) {
    LanguageTable table;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        // "\r\n" and "\n\r" are one line end each.
        if (end != std::string_view::npos && pos < text.size() &&
            ((text[end] == '\r' && text[pos] == '\n') || (text[end] == '\n' && text[pos] == '\r'))) {
            ++pos;
        }
        // Only the first separator splits, so "a=b=c" gives the key "a" and the value "b=c".
        size_t sep = line.find_first_of("\t=");
        if (sep == std::string_view::npos) continue;
        std::string_view key = trim(line.substr(0, sep));
        if (key.empty()) continue;
        std::string_view value = trim(line.substr(sep + 1));
        if (table.entries.count(key)) {
            logLine("Error Key: " + std::string(key));
            table.duplicateKeys.emplace_back(key);
            continue;
        }
        std::string v(value);
        // Each two-character mark shrinks to one line break, and the search resumes just past it.
        // This runs after trim, so breaks written at a value's ends are kept.
        for (size_t at = v.find("\\n"); at != std::string::npos; at = v.find("\\n", at + 1)) v.replace(at, 2, "\n");
        table.entries.emplace(std::string(key), std::move(v));
    }
    return table;
}

}  // namespace fb
