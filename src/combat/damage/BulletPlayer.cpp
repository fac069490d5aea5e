/*
 * Resolves what hero projectiles hit, in a fixed order: a first enemy contact, then the bounce,
 * then the landing. Template flags choose the outcome, while isTrigger and isGrounded limit the
 * enemy explosion and the bounce to one per flight; onDeactivated clears both for the next pooled
 * use. BulletHawkeye replaces this contact logic altogether, leaving a damage area that inherits
 * the shooter and is recycled by a delayed routine.
 */
#include "combat/damage/BulletPlayer.h"

#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "core/flow/CameraControl.h"
#include "core/flow/Config.h"
#include "core/flow/GameManager.h"
#include "core/layers/LayerNames.h"
#include "core/sound/SoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace fb {

bool BulletPlayer::IsEnemyLayer(const Collider& c) {
    int l = c.layer();
    return l == kLayerEnemy || l == kLayerBoss;
}

// boomb appears at the enemy's x but at the fixed height posYSpawnEffect; the shared fallback
// appears at the projectile itself.
void BulletPlayer::Explode(const Collider& enemy) {
    if (boomb) world().pool().spawn(*boomb, {enemy.transform().position().x, posYSpawnEffect});
    else if (const Template* shared = GameManager::Ins() ? GameManager::Ins()->explodePlayer : nullptr)
        world().pool().spawn(*shared, transform().position());
}

void BulletPlayer::onTriggerBegin(Collider& other) {
    if (IsEnemyLayer(other) && !canBound && !isTrigger) {
        isTrigger = true;
        Explode(other);
        // A piercing shot keeps its tween and flies on; with isTrigger set, later enemies cause no
        // new explosion.
        if (!canTrigger) Recycle();
        return;
    }
    if (canBound) {
        if (!other.object().compareTag(Config::TAG_LAND) || isGrounded) return;
        isGrounded = true;
        StopTween();
        // Mirrors the tilt to match dirTemp, so -30 degrees becomes 30; the move below then runs a
        // single step and recycles.
        transform().setLocalAngle(-transform().localAngle());
        Move(dirTemp);
        return;
    }
    if (!other.object().compareTag(Config::TAG_LAND)) return;
    if (isShake)
        if (CameraControl* camera = CameraControl::Ins()) camera->SmallShake();
    if (canTrigger || isHoldInLand) {
        if (boomb) {
            Vec2 at = posBoom ? posBoom->transform().position() : other.transform().position();
            world().pool().spawn(*boomb, at);
        }
        if (isHoldInLand) {
            StopTween();
            if (hasClip)
                if (SoundManager* s = SoundManager::Ins()) s->PlayClip(clip, 1.0f);
            if (effectCollison) {
                Object& fx = world().pool().spawn(*effectCollison, {transform().position().x, posYSpawnEffect});
                if (auto* skill = fx.getComponent<EffectSkill>()) skill->Play();
            }
            if (canDestroy) startRoutine("fade", EffectFadeDestroy());
            return;
        }
        // A piercing shot that neither sticks nor has canDestroy flies on through the ground.
        if (!canDestroy) return;
    }
    if (posBoom && boomb) world().pool().spawn(*boomb, posBoom->transform().position());
    Recycle();
}

void BulletPlayer::onDeactivated() {
    StopTween();
    isGrounded = isTrigger = false;
}

// ---------------------------------------------------------------- hawkeye

void BulletHawkeye::onTriggerBegin(Collider& other) {
    if (isTrigger || !IsEnemyLayer(other)) return;
    isTrigger = true;
    StopTween();
    if (effectArea) {
        Object& area = world().pool().spawn(*effectArea, other.transform().position());
        if (auto* src = area.getComponentInChildren<DamageControllerBase>()) src->characterController = characterController;
        LifeRef<Object> ref(&area);
        // GameManager hosts the wait because the arrow itself goes back to the pool just below.
        if (GameManager* gm = GameManager::Ins()) gm->startRoutine(RecycleLater(ref, 0.4f));
        else area.world().pool().recycle(area);
    }
    Recycle();
}

Routine BulletHawkeye::RecycleLater(LifeRef<Object> area, float seconds) {
    co_await WaitSeconds{seconds};
    if (Object* o = area.get()) o->world().pool().recycle(*o);
}

}  // namespace fb
