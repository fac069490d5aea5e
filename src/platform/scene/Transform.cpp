/*
 * Derives world-space values by walking the parent chain on each call; nothing is cached, so the
 * cost grows with depth.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Object.h"

namespace fb {

Affine Transform::worldMatrix() const {
    Affine m = localMatrix();
    // Each parent multiplies on the left, so a point passes through the innermost transform first.
    for (const Object* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

void Transform::setPosition(Vec2 world) {
    if (const Object* p = owner_.parent()) {
        setLocalPosition(p->transform().worldMatrix().inverse().apply(world));
    } else {
        setLocalPosition(world);
    }
}

bool Transform::worldFlipped() const {
    bool f = flipped_;
    // Flips cancel in pairs: a flipped object under one flipped parent reads false.
    for (const Object* p = owner_.parent(); p; p = p->parent()) f ^= p->transform().flipped();
    return f;
}

void Transform::translateSelf(Vec2 delta) {
    Affine rot = Affine::compose({}, flipped_, angle_, {1, 1});
    Vec2 local = rot.applyVector(delta);
    setLocalPosition(localPosition_ + local);
}

uint32_t Transform::version() const {
    uint32_t v = version_;
    // The odd multiplier keeps a single parent bump from vanishing when the sum wraps at 32 bits.
    for (const Object* p = owner_.parent(); p; p = p->parent()) v += p->transform().version_ * 2654435761u;
    return v;
}

}  // namespace fb
