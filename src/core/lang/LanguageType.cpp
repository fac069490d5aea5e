/*
 * Maps languages to their table names and command-line codes to languages; codes are matched
 * exactly, so "EN" gives nothing.
 */
#include "core/lang/LanguageType.h"

namespace fb {

std::string_view languageName(LanguageType language) {
    switch (language) {
        case LanguageType::Vietnamese: return "Vietnamese";
        case LanguageType::English: return "English";
        case LanguageType::Unknown: break;
    }
    return "";
}

std::optional<LanguageType> languageFromCode(std::string_view code) {
    if (code == "en") return LanguageType::English;
    if (code == "vi") return LanguageType::Vietnamese;
    return std::nullopt;
}

}  // namespace fb
