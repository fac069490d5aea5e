/*
 * Each tick looks for colliders in reach, settles the target, turns the shot part of the way
 * towards it and moves it along its nose. Without a target it stays where it is. Nothing happens
 * until canMove is set from outside, and deactivation clears both canMove and the target, so each
 * reuse has to set the flag again.
 */
#include "enemies/projectiles/BulletFollow.h"

#include <cmath>

#include "combat/base/BaseCharacterController.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace fb {

float turnTowards(float from, float to, float t) {
    // The remainder lies within -180..180, which gives the shorter way: from 350 to 10 the gap is
    // 20, not -340, and t = 0.5 returns 360. The result is not wrapped.
    float gap = std::remainder(to - from, 360.0f);
    return from + gap * clamp01(t);
}

void BulletFollow::onActivated() {
    Register();
    transform().setLocalAngle(0);
    target.reset();
}

void BulletFollow::onDeactivated() {
    UnRegister();
    target.reset();
    canMove = false;
}

Collider* BulletFollow::search(LayerMask mask) {
    // The reach is everything the circle covers where it starts and along its short sweep.
    // A cast alone skips what already lies inside the circle, which is every enemy in reach.
    Physics& physics = Physics::of(world());
    Vec2 p = transform().position();
    if (Collider* inside = physics.overlapCircle(p, radius, QueryFilter(mask))) return inside;
    return physics.circleCast(p, radius, {1, 1}, 0.1f, QueryFilter(mask)).collider;
}

void BulletFollow::UpdateMe1() {
    if (!canMove) return;
    Vec2 p = transform().position();
    Collider* enemy = search(LayerEnemy);
    // Enemies go before bosses: the second search runs only when the first finds nothing.
    Collider* boss = enemy ? nullptr : search(LayerBoss);
    auto free = [this] { return !target || !target->activeInHierarchy(); };
    if (enemy) {
        if (free()) {
            target = Ref<Object>(&enemy->object());
            randPos = {};
        }
    } else if (!boss) {
        BaseCharacterController* hero = enemy_level::hero();
        target = hero ? Ref<Object>(&hero->object()) : Ref<Object>();
        // The offset is drawn anew on each tick with nothing in reach, so the aim keeps jumping
        // along a line from 4 units left to 5 units right of the hero.
        randPos = pos[Random::global().range(0, int(pos.size()))];
    } else if (free()) {
        target = Ref<Object>(&boss->object());
        randPos = {};
    }
    Object* t = target.get();
    if (!t) return;
    Vec2 aim = t->transform().position() + randPos - p;
    // Angle 0 points up, so 90 is taken off: a target straight to the right gives 0 - 90 = -90.
    float wanted = std::atan2(aim.y, aim.x) * 180.0f / 3.14159265f - 90.0f;
    float dt = world().time().deltaTime;
    // The step is a share of the gap, 5% per frame at 60 frames a second, so the turn slows as the
    // nose nears the aim.
    float a = turnTowards(transform().localAngle(), wanted, 3.0f * dt);
    transform().setLocalAngle(a);
    float r = (a + 90.0f) * 3.14159265f / 180.0f;  // the nose is the local up axis
    transform().translateWorld(Vec2{std::cos(r), std::sin(r)} * (speedMove * dt));
}

}  // namespace fb
