// A shield that swallows hero projectiles: a projectile tagged "AttackPlayer" that touches it
// goes back to the pool. Only free-flying projectiles (objects without a parent) are taken;
// the hitboxes a hero carries as children are left alone.
#pragma once
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace fb {

class CollistionEnemy : public Component {
public:
    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
