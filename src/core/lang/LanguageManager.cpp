/*
 * Keeps one text table per language, remembers the chosen language in the preferences and looks
 * texts up by key. A lookup through tr reaches text, which asks GetLanguage for a table, and the
 * first such request loads the tables if nothing has set loaded_ yet. The choice lives in
 * selectedLanguage and in two preferences, one for the language's number and one saying that a
 * choice was made. SetLanguage pushes a change out to the registered localizers.
 */
#include "core/lang/LanguageManager.h"

#include <algorithm>
#include <filesystem>

#include "core/lang/TextLocalizer.h"
#include "core/save/PrefsKeys.h"
#include "platform/base/Log.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"

namespace fb {

LanguageManager& LanguageManager::Instance() {
    static LanguageManager manager;
    return manager;
}

// Finds or creates the language's slot, so setting a language twice reuses one entry. The pointer
// leads into languageData_ and holds only until a later push_back moves the entries; SetData
// writes through it at once.
LanguageTable* LanguageManager::tableFor(LanguageType language) {
    for (Loaded& l : languageData_) {
        if (l.language == language) return &l.table;
    }
    languageData_.push_back({language, {}});
    return &languageData_.back().table;
}

void LanguageManager::ensureLoaded() const {
    if (loaded_) return;
    auto* self = const_cast<LanguageManager*>(this);
    self->LoadAllLanguages(Resources::global());
    // A resource folder without the tables (a tool's or a test's own folder): the source
    // tree's, where Resources itself falls back to.
    if (!GetLanguage(LanguageType::English) || GetLanguage(LanguageType::English)->entries.empty())
        self->LoadAllLanguages(Resources(std::filesystem::path(FB_SOURCE_DIR) / "content"));
}

void LanguageManager::LoadAllLanguages(const Resources& resources) {
    // Set before any table is read: ensureLoaded calls GetLanguage afterwards, which calls
    // ensureLoaded again, and this flag ends that recursion. It stays set when tables are missing,
    // so lookups do not retry the load.
    loaded_ = true;
    for (LanguageType language : LanguageSupported) {
        std::string error;
        std::string path = "Localization/" + std::string(languageName(language));
        auto text = resources.loadText(path, &error);
        if (!text) {
            logLine("language table " + path + " missing: " + error);
            continue;
        }
        SetData(language, *text);
    }
}

void LanguageManager::SetData(LanguageType language, std::string_view tableText) {
    loaded_ = true;
    *tableFor(language) = parseLanguageTable(tableText);
}

const LanguageTable* LanguageManager::GetLanguage(LanguageType language) const {
    ensureLoaded();
    for (const Loaded& l : languageData_) {
        if (l.language == language) return &l.table;
    }
    return nullptr;
}

bool LanguageManager::isSupported(LanguageType language) const {
    return std::find(LanguageSupported.begin(), LanguageSupported.end(), language) != LanguageSupported.end();
}

// The cast is well defined for any int, so an unknown device number is simply not found in
// LanguageSupported: on a first run with the default list, 1 gives Vietnamese and 7 gives English.
void LanguageManager::InitLanguage(int deviceLanguage) {
    LanguageType chosen = LanguageType::English;
    if (IsSelectedLanguage()) {
        chosen = LoadSelectedLanguage();
    } else if (isSupported(static_cast<LanguageType>(deviceLanguage))) {
        chosen = static_cast<LanguageType>(deviceLanguage);
    }
    SetLanguage(chosen);
    if (!IsSelectedLanguage()) SetLanguageSelected();
}

void LanguageManager::SetLanguage(LanguageType language) {
    if (!isSupported(language)) language = LanguageType::English;
    selectedLanguage = language;
    Preferences::global().setInt(PrefsKeys::SelectedLanguage, static_cast<int>(language));
    // Dead references must go first, as the loop below calls through each one without a check.
    std::erase_if(localizers_, [](const Ref<TextLocalizer>& l) { return !l; });
    for (const Ref<TextLocalizer>& l : localizers_) l->apply();
}

bool LanguageManager::IsSelectedLanguage() const {
    return Preferences::global().getInt(PrefsKeys::IsSelectedLanguage, 0) == 1;
}

void LanguageManager::SetLanguageSelected() { Preferences::global().setInt(PrefsKeys::IsSelectedLanguage, 1); }

LanguageType LanguageManager::LoadSelectedLanguage() const {
    // A missing key reads as 0, which is Unknown and not in the default list, so it ends as
    // English.
    auto stored = static_cast<LanguageType>(Preferences::global().getInt(PrefsKeys::SelectedLanguage, 0));
    return isSupported(stored) ? stored : LanguageType::English;
}

std::string LanguageManager::text(std::string_view key) const {
    if (const LanguageTable* table = GetLanguage(selectedLanguage)) {
        if (const std::string* s = table->find(key)) return *s;
    }
    if (const LanguageTable* english = GetLanguage(LanguageType::English)) {
        if (const std::string* s = english->find(key)) return *s;
    }
    return std::string(key);
}

void LanguageManager::addLocalizer(Ref<TextLocalizer> localizer) {
    // Drop the dead ones now and then so a long session of screens keeps the list short.
    if (localizers_.size() >= 256 && localizers_.size() % 256 == 0) {
        // If all 256 entries are still alive nothing is dropped, and the next sweep comes at 512.
        std::erase_if(localizers_, [](const Ref<TextLocalizer>& l) { return !l; });
    }
    localizers_.push_back(localizer);
}

std::string formatText(std::string pattern, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so an argument holding its own mark cannot
        // loop forever: "{0}" with the argument "{0}!" ends as "{0}!".
        for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + args[i].size())) {
            pattern.replace(at, mark.size(), args[i]);
        }
    }
    return pattern;
}

std::string tr(std::string_view key) { return LanguageManager::Instance().text(key); }

std::string trf(std::string_view key, std::initializer_list<std::string> args) {
    return formatText(tr(key), std::vector<std::string>(args));
}

}  // namespace fb
