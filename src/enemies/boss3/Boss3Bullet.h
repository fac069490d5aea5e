// One projectile of boss 3's volley: it steps one unit along its direction every
// `stepTime` s (the first step on real time) and goes back to the pool once it is far
// enough from the boss that threw it.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class Boss3Bullet : public Component {
public:
    // Starts the flight along `direction` (a unit vector). Distances are measured from
    // `origin`, the boss's position at the throw.
    void Launch(Vec2 direction, float stepTime, Vec2 origin, Vec2 range);

    void onDeactivated() override;

private:
    void Step(bool realTime);

    Vec2 direction_{1, 0};
    Vec2 origin_{};
    Vec2 range_{15, 10};
    float stepTime_ = 0.05f;
};

}  // namespace fb
