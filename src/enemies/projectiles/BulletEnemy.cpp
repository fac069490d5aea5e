/*
 * Decides how an enemy shot ends. A trigger contact sends it straight to the pool, through Recycle
 * with its effect and shake, or to rest on the ground, where LandingBlink calls Recycle later.
 * Landing changes the body, the collider and the figure's alpha; Recycle restores the body and the
 * colour, and onDeactivated the collider, for the next use of the pooled object.
 */
#include "enemies/projectiles/BulletEnemy.h"

#include "combat/damage/DamageController.h"
#include "core/flow/Config.h"
#include "core/layers/LayerNames.h"
#include "core/sound/SoundManager.h"
#include "enemies/control/EnemyLevel.h"
#include "enemies/projectiles/MovementCurve.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace fb {

Rigidbody2D* BulletEnemy::body() {
    if (!body_) body_ = Ref<Rigidbody2D>(object().getComponent<Rigidbody2D>());
    return body_.get();
}

Collider* BulletEnemy::collider() {
    if (!collider_) collider_ = Ref<Collider>(object().getComponent<Collider>());
    return collider_.get();
}

void BulletEnemy::PlayImpact() {
    if (!playClip) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(typeClip, 1.0f);
}

void BulletEnemy::onTriggerBegin(Collider& other) {
    if (other.layer() == kLayerProjectileEater) {
        // Bypasses Recycle, so a swallowed shot leaves no impact effect and no shake.
        world().pool().recycle(object());
        return;
    }
    if (other.object().compareTag(Config::TAG_PLAYER)) {
        PlayImpact();
        Recycle();
        return;
    }
    if (!other.object().compareTag(Config::TAG_LAND)) return;
    PlayImpact();
    if (auto* curve = object().getComponent<MovementCurve>()) curve->StopMove();
    if (Rigidbody2D* b = body()) {
        // A shot at rest must not go on hitting; onDeactivated enables the collider again.
        if (Collider* c = collider()) c->setEnabled(false);
        b->setVelocity({0, 0});
        b->setKinematic(true);
    }
    // Without a figure there is nothing to blink, so the shot ends at once if canDestroy allows
    // it.
    if (figure()) startRoutine("blink", LandingBlink());
    else if (canDestroy) Recycle();
}

Routine BulletEnemy::LandingBlink() {
    StopTween();
    co_await WaitSeconds{2.0f};
    // Three blinks of 0.2 s follow the 2 s rest, so the shot is gone about 2.6 s after landing.
    for (int i = 0; i < 3; ++i) {
        if (Skeleton* s = figure()->skeleton()) s->color.a = 0;
        co_await WaitSeconds{0.1f};
        if (Skeleton* s = figure()->skeleton()) s->color.a = 1;
        co_await WaitSeconds{0.1f};
    }
    Recycle();
}

void BulletEnemy::Recycle() {
    if (!object().activeInHierarchy()) return;  // already back in the pool
    if (usingEffect && effect) {
        Object& fx = world().pool().spawn(*effect, transform().position());
        auto* mine = object().getComponent<DamageControllerBase>();
        // The effect has its own damage controller, which takes over the shot's owner so that its
        // damage counts as the shooter's.
        if (auto* src = fx.getComponentInChildren<DamageControllerBase>(); src && mine)
            src->characterController = mine->characterController;
    }
    if (isShake) enemy_level::get().SmallShake();
    if (SkeletonAnimation* f = figure(); f && f->skeleton()) f->skeleton()->color = {1, 1, 1, 1};
    // Undoes the kinematic state set by a landing or by EnemyShoot's diagonal launch; a lobbed
    // shot needs a dynamic body.
    if (Rigidbody2D* b = body()) b->setKinematic(false);
    BulletControl::Recycle();
}

void BulletEnemy::onDeactivated() {
    StopTween();
    if (Collider* c = collider()) c->setEnabled(true);
}

}  // namespace fb
