/*
 * Shapes the flight frame by frame: the sine mode writes the position itself, while the follow
 * mode only turns the object and leaves the motion to its body. Deactivation clears isMoving, so
 * Init is needed after each spawn.
 */
#include "enemies/projectiles/MovementCurve.h"

#include <cmath>

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

void MovementCurve::Init() {
    centre = transform().position();
    phase = 0;
    isMoving = true;
}

void MovementCurve::Init(float s, Vec2 pos) {
    sign = s;
    centre = pos;
    phase = 0;
    isMoving = true;
}

void MovementCurve::onUpdate() {
    if (!isMoving || !usingUpdate) return;
    float dt = world().time().deltaTime;
    if (curveMove == MoveType::sin) {
        centre.x += m_speed * dt * sign;
        // With a period of 0.8 s, 0.2 s adds 90 degrees, which is the crest of the wave.
        phase = std::fmod(phase + dt * 360.0f / m_period, 360.0f);
        transform().setPosition({centre.x, centre.y + m_amplitude * std::sin(phase * 3.14159265f / 180.0f)});
    } else if (curveMove == MoveType::follow) {
        if (auto* body = object().getComponent<Rigidbody2D>()) {
            Vec2 v = body->velocity();
            // A body at rest has no direction, so the last angle stays.
            if (v.x != 0 || v.y != 0) transform().setLocalAngle(std::atan2(v.y, v.x) * 180.0f / 3.14159265f);
        }
    }
}

}  // namespace fb
