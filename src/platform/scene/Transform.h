// Where a scene object is: position, the vertical-axis flip, a z angle and scale,
// relative to its parent.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/base/Affine.h"
#include "platform/base/Math.h"

namespace fb {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    // Local values (relative to the parent).
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p) { touchIf(!sameBits(p, localPosition_)); localPosition_ = p; }
    // The 180-degree rotation about the vertical axis: a character facing the other way.
    bool flipped() const { return flipped_; }
    void setFlipped(bool f) { touchIf(f != flipped_); flipped_ = f; }
    // Local rotation about y in degrees as the engine reports it: 0 or 180.
    float localEulerY() const { return flipped_ ? 180.0f : 0.0f; }
    float localAngle() const { return angle_; }  // z angle, degrees
    void setLocalAngle(float degrees) { touchIf(!sameBits(degrees, angle_)); angle_ = degrees; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) { touchIf(!sameBits(s, localScale_)); localScale_ = s; }

    // World values.
    Affine localMatrix() const { return Affine::compose(localPosition_, flipped_, angle_, localScale_); }
    Affine worldMatrix() const;
    Vec2 position() const { return worldMatrix().origin(); }
    void setPosition(Vec2 world);
    // True when the object faces the other way in the world (an odd number of flips above it).
    bool worldFlipped() const;
    // The world direction of the object's own x axis (unit length).
    Vec2 right() const { return worldMatrix().applyVector({1, 0}).normalized(); }
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    // Moves along the object's own axes (rotation and flip applied, scale not).
    void translateSelf(Vec2 delta);
    void translateWorld(Vec2 delta) { setPosition(position() + delta); }

    // Bumped on every change here or in any parent's transform (setting the value a field
    // already has is none); physics compares it.
    uint32_t version() const;
    Object& object() const { return owner_; }

private:
    friend class Object;
    void touch() { ++version_; }
    void touchIf(bool changed) { version_ += changed ? 1u : 0u; }
    template <class T>
    static bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    Object& owner_;
    Vec2 localPosition_;
    bool flipped_ = false;
    float angle_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    uint32_t version_ = 0;
};

}  // namespace fb
