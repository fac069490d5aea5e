/*
 * Turns an event of the attack animation into a shot. State_Event calls Fire, which spawns the
 * pooled bullet, names this enemy as the source of its damage and picks the flight by the distance
 * to the hero. A far hero gets a ballistic velocity on the body; a near one gets a tweened Move
 * with the body kinematic.
 */
#include "enemies/shooter/EnemyShoot.h"

#include <cmath>

#include "combat/damage/DamageController.h"
#include "core/sound/SoundManager.h"
#include "core/util/Utilities.h"
#include "enemies/projectiles/BulletEnemy.h"
#include "enemies/projectiles/MovementCurve.h"
#include "platform/base/Assert.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"

namespace fb {

void EnemyShoot::onStart() {
    EnemyControl::onStart();
    SetAnimation(aniNormal, true, false, 0.1f);
}

void EnemyShoot::State_Event(const TrackEntry&, const AnimationEvent& e) {
    // Tested before isDead, so that the death event still gets through on a dead enemy.
    if (e.name == eventDie) {
        EnemyDie();
        return;
    }
    if (isDead) return;
    // Just one event fires: with eventAtt2 set, eventAtt1 does nothing here.
    const std::string& fireAt = eventAtt2.empty() ? eventAtt1 : eventAtt2;
    if (e.name == fireAt) {
        Fire();
    } else if (e.name == eventMoveEnd) {
        if (Rigidbody2D* b = body()) b->setVelocity({0, b->velocity().y});
    }
}

void EnemyShoot::Fire() {
    // The cooldown counts from each shot, so the shooter keeps its own pace.
    timerAttack = now();
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::enemy2, 0.7f);
    FB_ASSERT(bullet, "a shooter's template names its bullet");
    Vec2 from = posGun ? posGun->transform().position() : transform().position();
    Object& shot = world().pool().spawn(*bullet, from);
    auto* curve = shot.getComponent<MovementCurve>();
    // Centres the curve on the spawn point and sets it running; the diagonal branch stops it
    // again.
    if (curve) curve->Init();
    if (auto* src = shot.getComponentInChildren<DamageControllerBase>())
        src->characterController = Ref<BaseCharacterController>(this);
    Object* hero = target();
    Vec2 to = hero ? hero->transform().position() : from;
    auto* shotBody = shot.getComponent<Rigidbody2D>();
    if (GetDistance() > kNearDistance) {
        moveBullet = TypeMoveBullet::Ballistic;
        float r = static_cast<float>(Random::global().rangeInclusive(-1, 0));
        // The offset points away from the shooter, and r is -1 or 0 on either side: with
        // distanceTarget 2 it is 1 or 2 for a hero on the right, -3 or -2 on the left.
        float o = (to.x >= transform().position().x ? distanceTarget : -distanceTarget) + r;
        // The arc has to be worked out with the pull this body really feels, so its gravity scale
        // counts.
        float g = shotBody ? -Physics::of(world()).gravity().y * shotBody->gravityScale() : 9.81f;
        Vec3 v = MyUtils::BallisticVel({to.x, to.y, 0}, {from.x, from.y, 0}, kLobAngle, o, g);
        // A result that is not finite is dropped before it can reach the body. The factor 1.5
        // stretches x alone, so the flight is flatter than the computed arc.
        if (shotBody && std::isfinite(v.x) && std::isfinite(v.y)) shotBody->setVelocity({1.5f * v.x, v.y});
        return;
    }
    moveBullet = TypeMoveBullet::Diagonal;
    if (curve) curve->StopMove();
    // A tweened shot: the body must not fall meanwhile (Recycle makes it dynamic again).
    if (shotBody) shotBody->setKinematic(true);
    // A hero at exactly the same x counts as being on the right.
    float sign = transform().position().x > to.x ? -1.0f : 1.0f;
    shot.transform().setFlipped(sign < 0);
    shot.transform().setLocalAngle(-30);
    if (auto* b = shot.getComponent<BulletControl>()) b->Move(sign, -30, 0.1f, true);
}

}  // namespace fb
