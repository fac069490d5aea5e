// Small bridges between the scene's types and Box2D's (used inside this module only).
#pragma once
#include <box2d/box2d.h>

#include <cmath>

#include "platform/base/Affine.h"
#include "platform/base/Math.h"
#include "platform/physics/PoseMemo.h"
#include "platform/scene/Transform.h"

namespace fb {

class Collider;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The pose a body takes for an object: its world origin and the angle of its frame with
// the mirror of a flip taken out (a flipped, unturned object has angle 0).
struct BodyPose {
    b2Vec2 position;
    float angle = 0.0f;  // radians
};

inline BodyPose poseOf(const Affine& m) {
    float angle = m.determinant() < 0.0f ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    return {{m.tx, m.ty}, angle};
}
inline BodyPose poseOf(const Transform& t) { return poseOf(t.worldMatrix()); }

// The world matrix of `t` at its version `v`, from the memo when it holds that version.
inline const Affine& worldOf(const Transform& t, uint32_t v, PoseMemo& memo) {
    if (!memo.worldKnown || memo.version != v) {
        memo.world = t.worldMatrix();
        memo.version = v;
        memo.worldKnown = true;
    }
    return memo.world;
}

// poseOf(m), its angle from the memo when the linear part is the one it was worked out for.
inline BodyPose poseOf(const Affine& m, PoseMemo& memo) {
    Vec4Key linear = linearOf(m);
    if (!memo.angleKnown || !memo.linear.sameBits(linear)) {
        memo.angle = poseOf(m).angle;
        memo.linear = linear;
        memo.angleKnown = true;
    }
    return {{m.tx, m.ty}, memo.angle};
}

inline Affine poseMatrix(const BodyPose& p) {
    return Affine::compose(fromB2(p.position), false, p.angle * kRadToDeg, {1.0f, 1.0f});
}

inline b2Transform toB2(const BodyPose& p) { return b2Transform(p.position, b2Rot(p.angle)); }

}  // namespace fb
