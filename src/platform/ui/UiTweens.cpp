/*
 * Builds the common widget tweens on the world's tween system: fades of an alpha field, moves of
 * an anchored position and the popup scale. Each call hands back the tween's handle, so the caller
 * can adjust it further.
 */
#include "platform/ui/UiTweens.h"

#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WorldText.h"

namespace fb {

namespace {
template <class T>
TweenHandle fadeAlpha(T& target, float& alpha, float to, float duration) {
    // The tween reads and writes through this pointer on later frames, so `alpha` must be a field
    // of the target itself, never a local; passing the target's object ties the tween to its
    // owner.
    float* a = &alpha;
    return target.world().tweens().floatTo(target.object(), a, [a] { return *a; }, [a](float v) { *a = v; }, to, duration);
}
}  // namespace

TweenHandle fadeTo(Graphic& g, float alpha, float duration) { return fadeAlpha(g, g.color.a, alpha, duration); }
TweenHandle fadeTo(CanvasGroup& g, float alpha, float duration) { return fadeAlpha(g, g.alpha, alpha, duration); }
TweenHandle fadeTo(WorldText& t, float alpha, float duration) { return fadeAlpha(t, t.color.a, alpha, duration); }

// A tween value has four slots; the position uses the first two and the others stay 0 at both
// ends.
TweenHandle moveAnchored(RectTransform& rt, Vec2 to, float duration) {
    Vec2* p = &rt.anchoredPosition;
    return rt.world().tweens().to(
        rt.object(), p, 2, [p] { return TweenValue{p->x, p->y, 0, 0}; },
        [p](const TweenValue& v) { *p = {v[0], v[1]}; }, {to.x, to.y, 0, 0}, duration);
}

TweenHandle popIn(Object& panel, float duration) {
    // Set before the tween is made, so the panel starts from zero and is not seen at full size
    // first.
    panel.transform().setLocalScale({0, 0});
    return panel.world().tweens().scale(panel.transform(), {1, 1}, duration).setEase(Ease::OutBack).setRealTime();
}

}  // namespace fb
