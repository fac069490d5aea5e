// Damage sources: the component on every attacking object (a hitbox under a character,
// a projectile, a skill effect) that knows its owner and builds the record of a hit at
// the moment of contact.
#pragma once
#include <memory>

#include "combat/base/BaseCharacterController.h"
#include "combat/damage/DamageStrategy.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace fb {

class DamageControllerBase : public Component {
public:
    TypeCharacter typeChar = TypeCharacter::Actor;
    // The owner: set in the template for hitboxes, by the spawning code for projectiles.
    Ref<BaseCharacterController> characterController;

    virtual DamageAttack GetDamage() = 0;

protected:
    std::unique_ptr<IDamage> damage;  // created on first use
};

// The standard source.
class DamageController : public DamageControllerBase {
public:
    bool isSkill = false;          // carried, no rule reads it
    bool isDamagePerTime = false;  // the collider blinks: one hit per 2 × time
    bool isAutoShock = false;      // every record stuns
    bool notDamage = false;        // every record deals 0
    float time = 0.3f;             // half period of the blink, seconds

    DamageAttack GetDamage() override;

    void onActivated() override;

private:
    Routine DamagePerTime();
    Collider* ownCollider();
};

}  // namespace fb
