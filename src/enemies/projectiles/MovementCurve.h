// A flight shape a projectile may carry: a sine wave along x, or the nose following
// the body's velocity on a ballistic arc.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class MovementCurve : public Component {
public:
    enum class MoveType { none = 0, follow = 1, sin = 2 };

    bool usingUpdate = true;      // steps every frame while moving
    Vec2 centre;                  // sine: the line the wave runs along
    float phase = 0;              // sine: degrees, 0..360
    float m_speed = 1;            // sine: x speed
    float m_amplitude = 1;        // sine: height
    float m_period = 1;           // sine: seconds per wave
    MoveType curveMove = MoveType::none;
    bool isMoving = false;
    float sign = 1;               // ±1: sine direction in x

    void Init();                  // starts from where the projectile is
    void Init(float sign, Vec2 pos);
    void StopMove() { isMoving = false; }

    void onUpdate() override;
    void onDeactivated() override { isMoving = false; }
};

}  // namespace fb
