/*
 * Ends or loops short effects by timers and tweens. The lifetime components start their countdown
 * on each activation, which suits pooled objects that are switched on again and again, while the
 * moving one chains tweens side by side.
 */
#include "level/pickups/EffectLifetime.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

void DestroyAffterTime::onActivated() {
    invoke(time, [this] {
        switch (typeDestroy) {
            case TypeDestroy::destroy: world().destroy(object()); break;
            case TypeDestroy::recycle: world().pool().recycle(object()); break;
            case TypeDestroy::hide: object().setActive(false); break;
        }
    });
}

void EffectRecycle::onActivated() {
    auto* figure = object().getComponent<SkeletonAnimation>();
    auto* particles = object().getComponent<ParticleSystem>();
    if (figure && !animationName.empty()) figure->setAnimation(0, animationName, false);
    // A negative duration means not yet measured. Particles take precedence over the figure, and
    // with neither the delay is 0.
    if (duration_ < 0) {
        duration_ = particles ? particles->settings.duration
                    : figure  ? figure->animationDuration(animationName)
                              : 0.0f;
    }
    invoke(duration_, [this] { world().pool().recycle(object()); });
}

void ParticleControl::onActivated() {
    auto* particles = object().getComponent<ParticleSystem>();
    if (duration_ < 0) duration_ = particles ? particles->settings.duration : 0.0f;
    invoke(duration_, [this] { world().pool().recycle(parent ? *parent : object()); });
}

void EffectMove::Step(int side) {
    static constexpr float dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
    // Even sides are horizontal and use x, odd ones vertical and use y. With x = 2, y = 1 and
    // speed 1 the sides last 2, 1, 2 and 1 s.
    const float length = side % 2 == 0 ? x : y;
    const float seconds = speedMove > 0 ? length / speedMove : 0.0f;
    move_ = world()
                .tweens()
                .move(transform(), {dx[side] * x, dy[side] * y}, seconds)
                .setRelative()
                .setEase(Ease::Linear)
                .onComplete([this, side] { Step((side + 1) % 4); });
}

}  // namespace fb
