// The record of one hit: built at the moment of contact from the attacker's current
// attack, handed to the receiver's TakeDamage, then dropped.
#pragma once
#include "platform/scene/Ref.h"

namespace fb {

class BaseCharacterController;

struct DamageAttack {
    float damage = 0;          // hit-point loss the receiver applies
    float damageMagic = 0;     // added to damage by the standard source; nobody fills it
    float crit = 0;            // carried, no rule reads it
    bool isFall = false;       // knock-down request
    bool canHurt = false;      // the hero ignores a record without it
    bool isSkill = false;      // a skill: weapon effects do not reduce it, enemies count no combo hit
    bool isAddBlood = false;   // life-steal: the enemy hit heals the attacking hero
    bool isPushBack = false;   // push-back request
    bool isShock = false;      // stun request
    float timeShock = 0;       // stun length, seconds
    bool isCrit = false;       // shown as a critical damage number
    Ref<BaseCharacterController> characterController;  // the attacker; may be empty
};

}  // namespace fb
