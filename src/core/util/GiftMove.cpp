/*
 * Each side is one tween whose completion starts the next, with the side number running 0 to 3 and
 * back to 0.
 */
#include "core/util/GiftMove.h"

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

void GiftMove::onStart() {
    RectTransform* rt = object().getComponent<RectTransform>();
    if (!rt || !imgBound) return;
    const Vec2 size = imgBound->rect().size();
    rt->anchoredPosition = {-size.x * 0.5f, -size.y * 0.5f};  // the canvas's y runs down
    Step(0);
}

void GiftMove::Step(int side) {
    RectTransform* rt = object().getComponent<RectTransform>();
    if (!rt || !imgBound) return;
    const Vec2 size = imgBound->rect().size();
    // For a 200 by 100 rectangle the corners are (-100, -50), (100, -50), (100, 50), (-100, 50)
    // and back, since each side starts from the position the last one left.
    const Vec2 along[4] = {{size.x, 0}, {0, size.y}, {-size.x, 0}, {0, -size.y}};
    const Vec2 from = rt->anchoredPosition, delta = along[side];
    Ref<RectTransform> keep(rt);
    move_ = world()
                .tweens()
                .value(object(), 0, 1, time,
                       [keep, from, delta](float t) {
                           if (keep) keep->anchoredPosition = from + delta * t;
                       })
                .setEase(Ease::Linear)
                .onComplete([this, side] { Step((side + 1) % 4); });
}

}  // namespace fb
