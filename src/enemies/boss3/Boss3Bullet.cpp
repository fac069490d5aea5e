/*
 * Moves a projectile as a chain of short relative tweens, each of which starts the next until the
 * range test recycles the object.
 */
#include "enemies/boss3/Boss3Bullet.h"

#include <cmath>

#include "platform/scene/World.h"

namespace fb {

void Boss3Bullet::Launch(Vec2 direction, float stepTime, Vec2 origin, Vec2 range) {
    direction_ = direction;
    stepTime_ = stepTime;
    origin_ = origin;
    range_ = range;
    Step(true);
}

void Boss3Bullet::Step(bool realTime) {
    LifeRef<Boss3Bullet> self(this);
    world().tweens()
        .move(transform(), direction_, stepTime_)
        .setRelative()
        .setEase(Ease::Linear)
        .setRealTime(realTime)
        .onComplete([self] {
            Boss3Bullet* b = self.get();
            if (!b) return;
            const Vec2 p = b->transform().position();
            // Either axis is enough: with range {15, 10} a projectile 4 across and 10 up is
            // recycled. The test runs between steps, not during one.
            if (std::fabs(p.x - b->origin_.x) >= b->range_.x || std::fabs(p.y - b->origin_.y) >= b->range_.y)
                b->world().pool().recycle(b->object());
            else b->Step(false);
        });
}

void Boss3Bullet::onDeactivated() { world().tweens().kill(&transform()); }

}  // namespace fb
