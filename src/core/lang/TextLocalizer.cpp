/*
 * Ties a label to a key, and rewrites it on a language change only while it still shows what was
 * last written here.
 */
#include "core/lang/TextLocalizer.h"

#include "core/lang/LanguageManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace fb {

void TextLocalizer::onCreated() { LanguageManager::Instance().addLocalizer(Ref<TextLocalizer>(this)); }

void TextLocalizer::apply(bool always) {
    Text* t = object().getComponent<Text>();
    if (!t || (!always && t->text != written_)) return;
    written_ = formatText(tr(key), args);
    t->text = written_;
}

Text& localize(Text& text, std::string key, std::vector<std::string> args) {
    TextLocalizer* l = text.object().getComponent<TextLocalizer>();
    if (!l) l = &text.object().addComponent<TextLocalizer>();
    l->key = std::move(key);
    l->args = std::move(args);
    // Forced, because a new localizer has an empty written_, which would not match a label that
    // already shows text.
    l->apply(true);
    return text;
}

void localizeIfKey(Text& text) {
    if (text.text.size() > 1 && text.text[0] == '@') localize(text, text.text.substr(1));
}

}  // namespace fb
