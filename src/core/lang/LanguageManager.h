// The display language: chosen once (the stored choice, else the device's language when
// the game has a table for it, else English), kept under "SelectedLanguage", and the text
// tables of every supported language, loaded from the content folder
// ("Localization/English.txt", "Localization/Vietnamese.txt").
//
// Every text the player reads goes through `tr(key)`; a key the selected table lacks
// falls back to English, then to the key itself, so a missing line shows but never
// blanks a screen. Texts built with a key carry a TextLocalizer that relabels them
// when the language changes.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang/LanguageTable.h"
#include "core/lang/LanguageType.h"
#include "platform/scene/Ref.h"

namespace fb {

class Resources;
class TextLocalizer;

class LanguageManager {
public:
    // The process-wide manager (the tables are the same for every scene).
    static LanguageManager& Instance();

    LanguageType selectedLanguage = LanguageType::English;
    std::vector<LanguageType> LanguageSupported = {LanguageType::Vietnamese, LanguageType::English};

    // Loads the table of every supported language from `resources` ("Localization/" +
    // the language's name). A missing table leaves that language without entries (logged).
    // The first text asked for loads them from Resources::global() when nobody did (from
    // the source tree's content when that folder holds no tables).
    void LoadAllLanguages(const Resources& resources);
    // Sets one language's table from its text (tests, tools).
    void SetData(LanguageType language, std::string_view tableText);
    // The table of that language, or null when none is loaded.
    const LanguageTable* GetLanguage(LanguageType language) const;

    // Chooses the language as above, applies it and marks it chosen.
    void InitLanguage(int deviceLanguage);
    // Stores the language under "SelectedLanguage" and relabels every live localized text.
    void SetLanguage(LanguageType language);
    bool IsSelectedLanguage() const;
    void SetLanguageSelected();
    // The stored language ("SelectedLanguage", default 0), English when not supported.
    LanguageType LoadSelectedLanguage() const;
    bool isSupported(LanguageType language) const;

    // The text of `key` in the selected language, else English, else the key.
    std::string text(std::string_view key) const;

    // Localized texts register themselves; SetLanguage relabels those still alive.
    void addLocalizer(Ref<TextLocalizer> localizer);

private:
    struct Loaded {
        LanguageType language;
        LanguageTable table;
    };
    LanguageTable* tableFor(LanguageType language);
    void ensureLoaded() const;
    mutable std::vector<Loaded> languageData_;
    mutable bool loaded_ = false;  // LoadAllLanguages or SetData ran
    std::vector<Ref<TextLocalizer>> localizers_;
};

// The text of `key` in the selected language.
std::string tr(std::string_view key);
// The same with "{0}", "{1}" ... replaced by `args`.
std::string trf(std::string_view key, std::initializer_list<std::string> args);
std::string formatText(std::string pattern, const std::vector<std::string>& args);

}  // namespace fb
