/*
 * Chooses a loading tip and paints the overlay around it. On activation, Read gets the lines
 * through the virtual lines(), stores a random index in the preferences and builds tip_, which
 * draw then shows. With isLoading2 set, the stored index is reused, so two successive overlays can
 * show the same tip. Subclasses change only where the lines come from.
 */
#include "core/flow/LoadingUI.h"

#include <cmath>

#include "core/art/GameArt.h"
#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"

namespace fb {

std::vector<std::string> splitTipLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        // Tested after the push, so the text past the last line break counts as a line too:
        // "a\r\nb\n" gives "a", "b" and an empty line, and an empty text gives one empty line.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

namespace {
// The tips in the current language: "Localization/<name>_<Language>" when the language is
// not English and that file exists, else the English file itself.
std::vector<std::string> readTips(const std::string& resource) {
    std::string error;
    // "TextTip.txt" becomes "TextTip"; "TextLoading" has no suffix, so rfind gives npos and substr
    // keeps the whole name.
    std::string name = resource.substr(0, resource.rfind(".txt"));
    const LanguageType language = LanguageManager::Instance().selectedLanguage;
    if (language != LanguageType::English) {
        auto local = Resources::global().loadText("Localization/" + name + "_" + std::string(languageName(language)));
        if (local) return splitTipLines(*local);
    }
    auto text = Resources::global().loadText(resource, &error);
    if (!text) {
        // A file that cannot be read is logged, not fatal: the empty list makes Read leave the tip
        // blank.
        logLine("loading tips: " + error);
        return {};
    }
    return splitTipLines(*text);
}
}  // namespace

std::vector<std::string> LoadingUI::lines() {
    const LanguageType language = LanguageManager::Instance().selectedLanguage;
    // A failed read is kept too, as an empty list, and is not tried again until the language
    // changes.
    if (!cached_ || cachedLanguage_ != static_cast<int>(language)) cached_ = readTips("TextLoading");
    cachedLanguage_ = static_cast<int>(language);
    return *cached_;
}

std::vector<std::string> LoadingUI1::lines() { return readTips(filename); }

void LoadingUI::Read() {
    std::vector<std::string> tips = lines();
    Preferences& prefs = Preferences::global();
    // With no tips the stored index stays untouched, and the range is not asked for a number from
    // an empty span.
    if (!isLoading2 && !tips.empty())
        prefs.setInt(PrefsKeys::indexTextTip, Random::global().range(0, static_cast<int>(tips.size())));
    int index = prefs.getInt(PrefsKeys::indexTextTip, 0);
    // An index left by a longer tip file falls back to the first tip.
    if (index < 0 || index >= static_cast<int>(tips.size())) index = 0;
    tip_ = tips.empty() ? std::string() : tr("loading.tip") + " " + tips[static_cast<size_t>(index)];
    isLoading2 = false;
}

void LoadingUI::draw(Painter& p) {
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(1 << 19);  // an overlay: above every screen of the scene
    Sprites::draw("bg_menu", p, {0, 0, kCanvasWidth, kCanvasHeight});
    p.fillRect({0, 0, kCanvasWidth, kCanvasHeight}, Paint::solid({0.02f, 0.02f, 0.05f, 0.55f}));

    // A spinning ring of blades while the next scene loads.
    float t = static_cast<float>(world().time().realTime);
    Vec2 c{kCanvasWidth * 0.5f, kCanvasHeight * 0.45f};
    p.glow(c, 120.0f, {1.0f, 0.7f, 0.3f, 0.35f});
    for (int i = 0; i < 8; ++i) {
        // Eight blades sit 45 degrees apart, and the fade climbs from 0.25 at blade 0 to 1 at
        // blade 7. The angle grows with both time and i, so the brightest blade leads the turn and
        // the others trail it.
        float a = t * 4.0f + i * (kPi / 4.0f);
        float fade = 0.25f + 0.75f * (i / 7.0f);
        Vec2 d{std::cos(a), std::sin(a)};
        p.line(c + d * 34.0f, c + d * 58.0f, 9.0f, Paint::solid({1.0f, 0.85f, 0.45f, fade}));
    }

    TextStyle title = TextStyle::label(40.0f, {1, 0.9f, 0.6f, 1});
    title.align = Align::Center;
    p.text(tr("loading.title"), {c.x, c.y + 90.0f}, title);
    if (!tip_.empty()) {
        TextStyle s = TextStyle::label(28.0f, {1, 1, 1, 0.95f});
        s.align = Align::Center;
        s.maxWidth = 1000.0f;
        p.text(tip_, {c.x, kCanvasHeight - 110.0f}, s);
    }
}

}  // namespace fb
