#include "enemies/control/EnemyHealthBar.h"

#include "platform/draw/Painter.h"
#include "platform/scene/Transform.h"

namespace fb {

void EnemyHealthBar::draw(Painter& painter) {
    Vec2 c = transform().position();
    float f = clamp01(fill);
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setOrder(50);
    painter.fillRect({c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y}, Paint::solid(back));
    // Drawn in world axes, so the fill drains towards the left whichever way the enemy faces.
    painter.fillRect({c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x * f, size.y}, Paint::solid(front));
}

}  // namespace fb
