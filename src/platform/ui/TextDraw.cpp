#include "platform/draw/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fb {

void Text::draw(Painter& painter) {
    if (text.empty() || !beginDraw(painter)) return;
    Rect r = rectTransform()->rect();
    TextStyle s = style(resolvedFontSize());
    s.maxWidth = wrap ? r.w : 0.0f;
    Vec2 anchor{align == Align::Left ? r.x : align == Align::Right ? r.x + r.w : r.x + r.w * 0.5f,
                valign == VAlign::Top ? r.y : valign == VAlign::Bottom ? r.y + r.h : r.y + r.h * 0.5f};
    // The colour is the text's base colour (rich runs keep theirs); the alpha fades it all.
    Color c = drawColor();
    s.color = c.withAlpha(1.0f);
    painter.multiplyTint({1, 1, 1, c.a});
    painter.text(text, anchor, s);
}

}  // namespace fb
