// A homing projectile that chases the hero, steers in bursts and explodes on contact
// or at the end of its life.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace fb {

class Collider;

class Missile : public Component {
public:
    enum class MoveType { up = 0, right = 1 };

    MoveType moveType = MoveType::up;
    float rangeAttack = 10;
    float lifeTime = 10;          // seconds left; a reused missile gets 7
    Ref<Object> Target;
    const Template* Explosion = nullptr;
    float MoveSpeed = 5;
    float RotateSpeed = 1;
    float Tracking = 0.5f;        // countdown before steering (again)
    bool IsChasing = false;
    bool IsExplorsion = false;
    float durationTarget = 4;     // no steering once this little life is left
    Vec2 offset;                  // aim offset
    bool isFlip = false;

    void Shoot(bool isFlip);

    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;
    void onDeactivated() override { lifeTime = 7; }

private:
    void Explode();
};

}  // namespace fb
