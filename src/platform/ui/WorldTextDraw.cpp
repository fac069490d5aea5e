#include "platform/draw/Painter.h"
#include "platform/scene/Object.h"
#include "platform/ui/WorldText.h"

namespace fb {

void WorldText::draw(Painter& painter) {
    if (text.empty() || color.a <= 0.001f) return;
    painter.setSpace(Space::World);
    painter.setLayer(sortingLayer);
    painter.setOrder(order);
    // Position and scale from the object; the text itself stays upright and unmirrored.
    const Transform& t = transform();
    Affine m = t.worldMatrix();
    Vec2 scale{Vec2{m.a, m.b}.length(), Vec2{m.c, m.d}.length()};
    painter.setTransform(Affine::translation(t.position()) * Affine::scale(scale));
    TextStyle s = style;
    s.color = color.withAlpha(1.0f);
    painter.multiplyTint({1, 1, 1, color.a});
    painter.text(text, {0, 0}, s);
}

}  // namespace fb
