/*
 * Steers a homing object: each frame it moves along its current heading, then tests its reach and
 * turns for the next frame. Activation clears the started flag, so StartFollow has to come after
 * it.
 */
#include "combat/follow/FollowTarget2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace fb {

void FollowTarget2D::StartFollow(Object& target, Object* aim) {
    Target = Ref<Object>(&target);
    aim_ = Ref<Object>(aim ? aim : &target);
    started_ = true;
}

void FollowTarget2D::onUpdate() {
    if (!started_) return;
    const float dt = world().time().deltaTime;
    transform().translateWorld(transform().right() * (MoveSpeed * dt));
    Object* t = Target.get();
    // With the target gone it keeps flying straight on.
    if (!t || !t->activeInHierarchy()) return;
    Object* aim = aim_ ? aim_.get() : t;
    const Vec2 d = aim->transform().position() - transform().position();
    if (d.length() <= kReach) {
        started_ = false;
        world().pool().recycle(object());
        return;
    }
    // Turn the shorter way round, by a share of the angle left.
    const float want = std::atan2(d.y, d.x) * kRadToDeg;
    const float now = transform().localAngle();
    // Wraps the difference into -180..180: from 170 to -170 it turns 20, not -340.
    const float turn = std::remainder(want - now, 360.0f);
    transform().setLocalAngle(now + turn * std::clamp(RotateSpeed * dt, 0.0f, 1.0f));
}

}  // namespace fb
