/*
 * Draws three dots a third of a turn apart (2.0943951 radians) on a flattened ring around the
 * object, with the angle taken from world time at each draw.
 */
#include "enemies/control/StunMarker.h"

#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/scene/World.h"

namespace fb {

void StunMarker::draw(Painter& painter) {
    Vec2 c = transform().position();
    float t = static_cast<float>(world().time().time) * turnsPerSecond * 6.2831853f;
    painter.setSpace(Space::World);
    painter.setLayer("Effect");
    painter.setOrder(60);
    for (int i = 0; i < 3; ++i) {
        float a = t + i * 2.0943951f;
        // A flat ellipse reads as a ring around the head.
        Vec2 p{c.x + radius * std::cos(a), c.y + radius * 0.35f * std::sin(a)};
        // The ring is 0.35 times as high as wide.
        painter.fillCircle(p, 0.07f, Paint::solid(color));
    }
}

}  // namespace fb
