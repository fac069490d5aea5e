/*
 * Builds tweens that read a body's position and push each step back through movePosition. The
 * callbacks hold a Ref rather than the reference passed in, because the body may go before the
 * tween ends; reads then give zero and writes do nothing.
 */
#include "platform/physics/BodyTween.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

TweenHandle tweenBodyMove(Rigidbody2D& body, Vec2 to, float duration) {
    Ref<Rigidbody2D> ref(body);
    return body.world().tweens().to(
        body.object(), &body, 2,
        [ref] {
            Vec2 p = ref ? ref->position() : Vec2{};
            return TweenValue{p.x, p.y, 0, 0};
        },
        [ref](const TweenValue& v) {
            if (Rigidbody2D* rb = ref.get()) rb->movePosition({v[0], v[1]});
        },
        TweenValue{to.x, to.y, 0, 0}, duration);
}

TweenHandle tweenBodyMoveX(Rigidbody2D& body, float x, float duration) {
    Ref<Rigidbody2D> ref(body);
    return body.world().tweens().to(
        body.object(), &body, 1, [ref] { return TweenValue{ref ? ref->position().x : 0.0f, 0, 0, 0}; },
        [ref](const TweenValue& v) {
            // The current y is read again at every step, so falling or jumping goes on during the
            // tween.
            if (Rigidbody2D* rb = ref.get()) rb->movePosition({v[0], rb->position().y});
        },
        TweenValue{x, 0, 0, 0}, duration);
}

}  // namespace fb
