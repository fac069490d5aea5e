/*
 * Builds a hit record on request: DamageController creates its NormalDamage on first use, which
 * picks a builder by side, reads the owner's current attack through it and merges in the magic
 * damage. The source's own flags are applied last, so they override what the owner supplied.
 * Separately, activation can start a routine that blinks the collider.
 */
#include "combat/damage/DamageController.h"

#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- builders

DamageAttack ActorGetDamage::GetDamage(DamageController* control) {
    if (!control) return {};
    BaseCharacterController* owner = control->characterController.get();
    if (!owner) return {};
    DamageAttack d = owner->GetDamageAttack(0);
    d.characterController = Ref<BaseCharacterController>(owner);
    return d;
}

DamageAttack EnemyGetDamage::GetDamage(DamageController* control) {
    BaseCharacterController* owner = control ? control->characterController.get() : nullptr;
    if (!owner) return {};
    DamageAttack d = owner->GetDamageAttack(0);
    d.canHurt = true;
    return d;
}

std::unique_ptr<IGetDamage> NormalDamage::GetDamage(TypeCharacter typeCharacter) {
    if (typeCharacter == TypeCharacter::Actor) return std::make_unique<ActorGetDamage>();
    return std::make_unique<EnemyGetDamage>();
}

DamageAttack NormalDamage::GetDamage() {
    // Remade on each call, so a change of typeChar takes effect at the next hit.
    getDamage_ = GetDamage(controller_->typeChar);
    last_ = getDamage_->GetDamage(controller_);
    // Damage 10 with magic 5 gives 15, while damageMagic stays 5 in the record; a receiver adding
    // it again would count it twice.
    last_.damage += last_.damageMagic;
    return last_;
}

// ---------------------------------------------------------------- the standard source

DamageAttack DamageController::GetDamage() {
    if (!damage) damage = std::make_unique<NormalDamage>(*this);
    DamageAttack d = damage->GetDamage();
    if (notDamage) d.damage = 0;
    if (isAutoShock) d.isShock = true;
    return d;
}

void DamageController::onActivated() {
    if (isDamagePerTime) startRoutine("DamagePerTime", DamagePerTime());
}

Collider* DamageController::ownCollider() { return object().getComponent<Collider>(); }

Routine DamageController::DamagePerTime() {
    for (;;) {
        if (Collider* c = ownCollider()) c->setEnabled(true);
        co_await WaitSeconds{time};
        if (Collider* c = ownCollider()) c->setEnabled(false);
        co_await WaitSeconds{time};
    }
}

}  // namespace fb
