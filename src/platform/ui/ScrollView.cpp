/*
 * Scrolls by moving the content's anchoredPosition; the offset is not stored but read back from
 * the two rects. Dragging, the wheel, coasting and normalized positions all go through
 * setOffset(), which clamps the target, moves the content and tells listeners. A drag gathers a
 * smoothed velocity, onEndDrag() hands it to `velocity`, and onUpdate() coasts on it until it
 * decays, meets a bound or a new press clears it.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace fb {

namespace {
constexpr float kStopSpeed = 1.0f;  // below this the content stops
}  // namespace

Vec2 ScrollView::offset() const {
    if (!ready()) return {};
    Rect v = viewport->rect(), c = content->rect();
    // The content's rect is laid out in the viewport's space, its origin at the viewport's.
    return {v.x - c.x, v.y - c.y};
}

Vec2 ScrollView::maxOffset() const {
    if (!ready()) return {};
    Rect v = viewport->rect(), c = content->rect();
    // Content smaller than the viewport would give a negative range; it becomes 0, so that axis
    // stays at the start.
    return {horizontal ? std::max(0.0f, c.w - v.w) : 0.0f, vertical ? std::max(0.0f, c.h - v.h) : 0.0f};
}

void ScrollView::setOffset(Vec2 target) {
    if (!ready()) return;
    Vec2 max = maxOffset();
    Vec2 clamped{clamp(target.x, 0.0f, max.x), clamp(target.y, 0.0f, max.y)};
    if (!horizontal) clamped.x = 0.0f;
    if (!vertical) clamped.y = 0.0f;
    Vec2 now = offset();
    if (clamped == now) return;
    // The offset grows as the content moves up or left, hence the minus: going from 30 to 50
    // shifts the content by -20.
    content->anchoredPosition -= clamped - now;
    onValueChanged.invoke(clamped);
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 o = offset(), m = maxOffset();
    return {m.x > 0 ? o.x / m.x : 0.0f, m.y > 0 ? o.y / m.y : 0.0f};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    Vec2 m = maxOffset();
    setOffset({clamp01(p.x) * m.x, clamp01(p.y) * m.y});
}

Vec2 ScrollView::toLocal(Vec2 screenDelta) const {
    return viewport ? viewport->toScreen().inverse().applyVector(screenDelta) : screenDelta;
}

void ScrollView::onPointerDown(const PointerEvent&) { velocity = {}; }

void ScrollView::onBeginDrag(const PointerEvent&) {
    dragging_ = true;
    dragVelocity_ = {};
    velocity = {};
}

void ScrollView::onDrag(const PointerEvent& e) {
    // Dragging the content down shows what is above it: the offset shrinks.
    Vec2 d = toLocal(e.delta);
    Vec2 before = offset();
    setOffset(before - d);
    float dt = world().time().unscaledDeltaTime;
    // The sample is the movement left after clamping, so pushing against a bound counts as no
    // speed. Each sample weighs dt * 10, about a sixth at 60 frames per second, and replaces the
    // average outright from 0.1 s up.
    if (dt > 0) dragVelocity_ = lerp(dragVelocity_, (offset() - before) / dt, std::min(1.0f, dt * 10.0f));
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    velocity = inertia ? dragVelocity_ : Vec2{};
}

void ScrollView::onWheel(float amount) {
    velocity = {};
    setOffset(offset() - (vertical ? Vec2{0, amount} : Vec2{amount, 0}));
}

void ScrollView::onUpdate() {
    if (dragging_ || !ready() || velocity.lengthSquared() == 0.0f) return;
    float dt = world().time().unscaledDeltaTime;
    Vec2 before = offset();
    setOffset(before + velocity * dt);
    Vec2 after = offset();
    // A bound stops the axis that reached it.
    Vec2 max = maxOffset();
    // An axis that cannot scroll has a maximum of 0, so it meets this test as well and loses its
    // velocity.
    if (after.x <= 0 || after.x >= max.x) velocity.x = 0;
    if (after.y <= 0 || after.y >= max.y) velocity.y = 0;
    // The power makes the decay independent of the frame rate: two steps of 0.5 s multiply to the
    // same 0.135 as one step of 1 s.
    velocity *= std::pow(decelerationRate, dt);
    if (velocity.length() < kStopSpeed) velocity = {};
}

}  // namespace fb
