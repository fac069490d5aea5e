/*
 * Keeps the shape settings of colliders and tells Physics when they change. Setters only mark the
 * shape dirty; the fixture is rebuilt at a later sync, which calls outline() for the shape in the
 * body's frame. Activation registers the collider, while deactivation, destruction and the
 * destructor each remove it; removal clears physics_, so the later ones do nothing.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Box2dUtil.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace fb {

Collider::~Collider() {
    if (physics_) physics_->removeCollider(*this);
}

int Collider::layer() const { return object().layer(); }

void Collider::setTrigger(bool t) {
    if (trigger_ == t) return;
    trigger_ = t;
    shapeChanged();
}
void Collider::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}
void Collider::setDensity(float d) {
    density_ = d;
    shapeChanged();
}
void Collider::setFriction(float f) {
    friction_ = f;
    shapeChanged();
}

void Collider::shapeChanged() {
    shapeDirty_ = true;
    // Null before activation, as when the shape constructors call setOffset; the dirty flag then
    // waits for the first attach.
    if (physics_) physics_->markDirty();
}

void Collider::bounds(Vec2& min, Vec2& max) const {
    min = max = {};
    if (!fixture_) return;
    // Taken from the body's pose, so a move of the object shows only after a sync. For a solid box
    // Box2D adds the polygon's skin radius.
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    min = fromB2(box.lowerBound);
    max = fromB2(box.upperBound);
}

void Collider::onActivated() { Physics::of(world()).addCollider(*this); }

void Collider::onDeactivated() {
    if (physics_) physics_->removeCollider(*this);
}

void Collider::onDestroyed() {
    if (physics_) physics_->removeCollider(*this);
}

// ---------------------------------------------------------------- shapes

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

ColliderShape BoxCollider2D::outline(const Affine& toBody) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // A minimum half size keeps the corners apart before scaling: size (0, 2) gives half sizes of
    // b2_linearSlop and 1.
    Vec2 h{std::max(std::fabs(size_.x) * 0.5f, b2_linearSlop), std::max(std::fabs(size_.y) * 0.5f, b2_linearSlop)};
    Vec2 o = offset();
    const Vec2 corners[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    // A flip reverses the corner order, which is harmless because b2PolygonShape::Set builds its
    // own hull.
    for (int i = 0; i < 4; ++i) s.points[i] = toBody.apply(corners[i]);
    s.count = 4;
    s.centre = toBody.apply(o);
    return s;
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

ColliderShape CircleCollider2D::outline(const Affine& toBody) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.centre = toBody.apply(offset());
    float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
    float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale (2,
    // 3) becomes 1.5.
    s.radius = std::fabs(radius_) * std::max(sx, sy);
    return s;
}

}  // namespace fb
