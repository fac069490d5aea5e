// A text that follows the language: it shows tr(key) (with its arguments) now and again
// whenever LanguageManager::SetLanguage switches the language. A text the screen's code
// has rewritten since (a title set per popup, a record filled in) is left as it is: that
// code writes it again through tr() when it next refreshes.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fb {

class Text;

class TextLocalizer : public Component {
public:
    std::string key;
    std::vector<std::string> args;  // "{0}", "{1}" ... in the text

    void onCreated() override;
    // Writes the current language's text into the object's Text (`always`: even when the
    // code rewrote it).
    void apply(bool always = false);

private:
    std::string written_;  // the text this localizer last wrote
};

// Gives `text` the key's text and a localizer that keeps it in the current language.
Text& localize(Text& text, std::string key, std::vector<std::string> args = {});
// A label written as "@key" is localized by that key; any other is left as it is.
void localizeIfKey(Text& text);

}  // namespace fb
