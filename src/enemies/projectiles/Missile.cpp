/*
 * Moves the missile along its nose while it chases, with Tracking holding back the steering
 * between corrections. Shoot must run on each launch to set the chase going and forget the old
 * target; it leaves lifeTime alone, which deactivation resets. Spent life and a trigger contact
 * both end in Explode.
 */
#include "enemies/projectiles/Missile.h"

#include <cmath>

#include "combat/base/BaseCharacterController.h"
#include "core/flow/Config.h"
#include "enemies/control/EnemyLevel.h"
#include "enemies/projectiles/BulletFollow.h"
#include "platform/physics/Collider.h"

namespace fb {

namespace {
constexpr float kRad = 3.14159265f / 180.0f;
}

void Missile::Shoot(bool flip) {
    Target.reset();
    Tracking = 0.5f;
    IsChasing = true;
    if (auto* c = object().getComponent<CircleCollider2D>()) c->setRadius(0.5f);
    IsExplorsion = false;
    isFlip = flip;
}

void Missile::Explode() {
    if (Explosion) world().pool().spawn(*Explosion, transform().position());
    world().pool().recycle(object());
}

void Missile::onUpdate() {
    float dt = world().time().deltaTime;
    if (IsChasing) {
        // Holds a sideways missile level during the countdown: 0 is up, so -90 flies right and 90
        // left.
        if (Tracking > 0 && moveType == MoveType::right) transform().setLocalAngle(isFlip ? -90.0f : 90.0f);
        float a = (transform().localAngle() + 90.0f) * kRad;
        transform().translateWorld(Vec2{std::cos(a), std::sin(a)} * (MoveSpeed * dt));
        Tracking -= dt;
        if (!Target || !Target->activeInHierarchy()) {
            BaseCharacterController* hero = enemy_level::hero();
            Target = hero ? Ref<Object>(&hero->object()) : Ref<Object>();
        }
        // Steering stops for good once lifeTime falls to durationTarget: with 10 s of life and a
        // limit of 4, that is after 6 s.
        if (Tracking <= 0 && Target && Target->activeInHierarchy() && lifeTime > durationTarget) {
            Vec2 aim = Target->transform().position() + offset - transform().position();
            float wanted = std::atan2(aim.y, aim.x) / kRad - 90.0f;
            float turned = turnTowards(transform().localAngle(), wanted, RotateSpeed * dt);
            transform().setLocalAngle(turned);
            // The cosine of half the error passes this limit within about 0.16 degrees of the aim;
            // steering then pauses for 0.5 s.
            if (std::cos((turned - wanted) * kRad * 0.5f) > 0.999999f) Tracking = 0.5f;
        }
    }
    lifeTime -= dt;
    if (lifeTime <= 0) Explode();
}

void Missile::onTriggerBegin(Collider& other) {
    // Shoot clears Target, so contacts are ignored until onUpdate has found a hero.
    if (!Target) return;
    IsChasing = false;
    IsExplorsion = true;
    if (other.object().compareTag(Config::TAG_PLAYER)) enemy_level::get().SmallShake();
    Explode();
}

}  // namespace fb
