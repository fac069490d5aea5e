/*
 * Computes widget rectangles and screen transforms from anchors, pivot, position and size delta,
 * on demand and with nothing cached. rect() gets its parent's rectangle through parentRect(),
 * which calls the parent's rect() in turn until a canvas object or a missing parent RectTransform
 * ends the climb. toScreen() climbs the same chain, multiplying in each level's Transform. The
 * setters solve the same equations backwards, storing the sizeDelta and anchoredPosition that make
 * rect() come out as asked.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace fb {

void RectTransform::stretch(Vec2 insetMin, Vec2 insetMax) {
    setAnchors({0, 0}, {1, 1});
    setOffsets(insetMin, -insetMax);
}

void RectTransform::setOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    // rect.min = anchorMin point + anchoredPosition - size * pivot; rect.max = rect.min + size.
    sizeDelta = offsetMax - offsetMin;
    // Uses the pivot as it is now, so set the pivot first. Offsets 10 and -10 with pivot 0.5 give
    // sizeDelta -20 and position 10 - 20 * 0.5 = 0.
    anchoredPosition = {offsetMin.x + sizeDelta.x * pivot.x, offsetMin.y + sizeDelta.y * pivot.y};
}

void RectTransform::setSize(Vec2 size) {
    Rect p = parentRect();
    // In a parent 200 wide, anchors 0.25 to 0.75 span 100, so a width of 150 stores 50. With the
    // anchors apart, a later change of the parent's size changes this size too.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.w, size.y - (anchorMax.y - anchorMin.y) * p.h};
}

RectTransform* RectTransform::parentRectTransform() const {
    Object* p = object().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (Object* o = &object(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform()) return p->rect();
    Vec2 size = canvas() ? canvas()->size() : Vec2{kCanvasWidth, kCanvasHeight};
    return {0, 0, size.x, size.y};
}

Rect RectTransform::rect() const {
    // A canvas object fills its canvas; its own anchors, pivot and offsets are ignored.
    if (Canvas* c = object().getComponent<Canvas>()) return {0, 0, c->size().x, c->size().y};
    Rect p = parentRect();
    Vec2 aMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    Vec2 aMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    Vec2 size = aMax - aMin + sizeDelta;
    Vec2 ref{lerp(aMin.x, aMax.x, pivot.x), lerp(aMin.y, aMax.y, pivot.y)};
    Vec2 pivotPoint = ref + anchoredPosition;
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Affine RectTransform::localToParent() const {
    const Transform& t = object().transform();
    Rect r = rect();
    Vec2 pivotPoint{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
    // Applied right to left: the pivot point moves to the origin, the Transform acts there, and
    // the pivot point moves back.
    return Affine::translation(pivotPoint) *
           Affine::compose(t.localPosition(), t.flipped(), t.localAngle(), t.localScale()) *
           Affine::translation(-pivotPoint);
}

Affine RectTransform::toScreen() const {
    if (Canvas* c = object().getComponent<Canvas>()) return c->toScreen();
    Affine parent;
    if (RectTransform* p = parentRectTransform()) parent = p->toScreen();
    else if (Canvas* c = canvas()) parent = c->toScreen();
    return parent * localToParent();
}

Rect RectTransform::screenBounds() const {
    Rect r = rect();
    Affine m = toScreen();
    // All four corners are mapped, because under rotation the extremes need not come from min and
    // max.
    Vec2 c[4] = {m.apply(r.min()), m.apply({r.x + r.w, r.y}), m.apply(r.max()), m.apply({r.x, r.y + r.h})};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Object& createUiObject(World& world, std::string name, Object* parent) {
    Object& o = world.createObject(std::move(name), parent);
    o.addComponent<RectTransform>();
    return o;
}

}  // namespace fb
