/*
 * Draws the caret as a thin filled bar, placed by measuring the field's text in the Text
 * component's own style and adding the width before the caret to the text's left edge.
 */
#include "platform/draw/Painter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fb {

void InputCaret::draw(Painter& painter) {
    InputField* f = field.get();
    Text* text = f ? f->textComponent.get() : nullptr;
    if (!text || !f->caretVisible() || !beginDraw(painter)) return;
    Rect r = rectTransform()->rect();
    TextStyle s = text->style(text->resolvedFontSize());
    const std::string& str = f->text();
    float full = painter.measureText(str, s).x;
    float before = painter.measureText(std::string_view(str).substr(0, f->edit().caretByte()), s).x;
    // Centred text 100 wide around x 200 starts at 150; with 40 before the caret, a bar 2 wide
    // runs from 189 to 191.
    float left = s.align == Align::Left ? r.x : s.align == Align::Right ? r.x + r.w - full : r.centre().x - full * 0.5f;
    float h = s.size * 1.1f;
    float top = s.valign == VAlign::Top ? r.y : s.valign == VAlign::Bottom ? r.y + r.h - h : r.centre().y - h * 0.5f;
    Color c = f->caretColor;
    c.a *= drawColor().a;
    painter.fillRect({left + before - f->caretWidth * 0.5f, top, f->caretWidth, h}, Paint::solid(c));
}

}  // namespace fb
