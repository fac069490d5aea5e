// The languages the game knows, by the number stored under "SelectedLanguage".
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace fb {

enum class LanguageType : int32_t { Unknown = 0, Vietnamese = 1, English = 2 };

// "Vietnamese", "English" (the table's file name under Localization/); "" for Unknown.
std::string_view languageName(LanguageType language);
// "vi" / "en" as typed on the command line; nothing for anything else.
std::optional<LanguageType> languageFromCode(std::string_view code);

}  // namespace fb
