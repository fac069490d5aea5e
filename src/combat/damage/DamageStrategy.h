// How a damage source turns its owner's current attack into a record. The per-side
// builders fill what each side needs; NormalDamage is the one strategy.
#pragma once
#include <memory>

#include "combat/base/DamageAttack.h"
#include "combat/base/TypeCharacter.h"

namespace fb {

class DamageController;
class DamageControllerBase;

// A damage strategy.
class IDamage {
public:
    virtual ~IDamage() = default;
    virtual DamageAttack GetDamage() = 0;
};

// Per-side record builder.
class IGetDamage {
public:
    virtual ~IGetDamage() = default;
    virtual DamageAttack GetDamage(DamageController* control) = 0;
};

// Hero side: the owner's record (a harmless one without a source), naming the owner.
class ActorGetDamage : public IGetDamage {
public:
    DamageAttack GetDamage(DamageController* control) override;
};

// Enemy side: the owner's record, able to hurt. A source without an owner gives a
// harmless record.
class EnemyGetDamage : public IGetDamage {
public:
    DamageAttack GetDamage(DamageController* control) override;
};

// The shared base of strategies: the source, its side's builder and the last record.
class Damage {
protected:
    explicit Damage(DamageController& controller) : controller_(&controller) {}
    DamageController* controller_;
    std::unique_ptr<IGetDamage> getDamage_;
    DamageAttack last_;
};

class NormalDamage : public Damage, public IDamage {
public:
    explicit NormalDamage(DamageController& controller) : Damage(controller) {}
    DamageAttack GetDamage() override;
    // A new builder for the side: ActorGetDamage for Actor, EnemyGetDamage otherwise.
    static std::unique_ptr<IGetDamage> GetDamage(TypeCharacter typeCharacter);
};

}  // namespace fb
