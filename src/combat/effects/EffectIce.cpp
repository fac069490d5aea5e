/*
 * Spawns capped bursts on enemy contact and passes them the caster, whose attack their damage
 * source then reads.
 */
#include "combat/effects/EffectIce.h"

#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "core/layers/LayerNames.h"

namespace fb {

void EffectIce::onTriggerBegin(Collider& other) {
    const int layer = other.object().layer();
    if ((layer != kLayerEnemy && layer != kLayerBoss) || counter >= kMaxBursts || !effect) return;
    // Counts contacts, not enemies: one enemy touched twice uses two of the four.
    ++counter;
    // With this effect at y 1 and posY 0.5, the burst appears at 1.5 whatever the enemy's height.
    Object& burst =
        world().pool().spawn(*effect, {other.transform().position().x, transform().position().y + posY});
    // The caster is the owner of this effect's own damage source; the burst hits for it.
    auto* own = object().getComponentInChildren<DamageControllerBase>();
    BaseCharacterController* caster = own ? own->characterController.get() : nullptr;
    if (auto* src = burst.getComponentInChildren<DamageControllerBase>())
        src->characterController = Ref<BaseCharacterController>(caster);
    if (auto* skill = burst.getComponent<EffectSkill>()) {
        if (caster) skill->Play(caster->transform());
        else skill->Play();
    }
}

}  // namespace fb
