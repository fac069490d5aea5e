/*
 * Runs the spikes as one timed routine beside their position tweens: activation starts Up, which
 * waits timeMove after each MoveBy. With the default values the whole effect takes 4 * 0.2 + 2 =
 * 2.8 s.
 */
#include "enemies/variants/EffectEnemy8.h"

#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

void EffectEnemy8::SetStriking(bool on) {
    if (auto* c = object().getComponent<Collider>()) c->setEnabled(on);
}

void EffectEnemy8::onDeactivated() {
    for (Ref<Object>* s : {&go1, &go2})
        if (Object* o = s->get()) {
            // A tween cut short by an early recycling must not go on moving a pooled spike.
            world().tweens().kill(&o->transform());
            o->transform().setLocalPosition({o->transform().localPosition().x, 0});
        }
}

void EffectEnemy8::MoveBy(const Ref<Object>& spike, float dy) {
    if (Object* o = spike.get()) {
        const Vec2 p = o->transform().localPosition();
        // The end point is relative to where the spike is now, so its previous tween must be over
        // first.
        world().tweens().localMove(o->transform(), {p.x, p.y + dy}, timeMove);
    }
}

// Starts with both spikes in the ground.
Routine EffectEnemy8::Up() {
    for (Ref<Object>* s : {&go1, &go2})
        if (Object* o = s->get()) o->transform().setLocalPosition({o->transform().localPosition().x, -rise});
    // By default the hitbox is on for 0.2 + 0.2 + 2 = 2.4 s, from the first rise until just before
    // the first spike sinks.
    SetStriking(true);
    MoveBy(go1, rise);
    co_await WaitSeconds{timeMove};
    MoveBy(go2, rise);
    co_await WaitSeconds{timeMove};
    co_await WaitSeconds{duration};
    SetStriking(false);
    MoveBy(go1, -rise);
    co_await WaitSeconds{timeMove};
    MoveBy(go2, -rise);
    co_await WaitSeconds{timeMove};
    world().pool().recycle(object());
}

}  // namespace fb
