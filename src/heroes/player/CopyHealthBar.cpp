#include "heroes/player/CopyHealthBar.h"

#include "platform/draw/Painter.h"
#include "platform/scene/Transform.h"

namespace fb {

bool CopyHealthBar::readsLeftToRight() const { return transform().right().x >= 0; }

void CopyHealthBar::draw(Painter& painter) {
    Vec2 c = transform().position();
    float f = clamp01(fill);
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setOrder(50);
    const float left = c.x - size.x * 0.5f, bottom = c.y - size.y * 0.5f;
    painter.fillRect({left, bottom, size.x, size.y}, Paint::solid(back));
    // The fill starts at the bar's own left end, which a mirrored bar has on the right.
    const float x = readsLeftToRight() ? left : left + size.x * (1 - f);
    painter.fillRect({x, bottom, size.x * f, size.y}, Paint::solid(front));
}

}  // namespace fb
