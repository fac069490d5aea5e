// Colliders: the shapes of a scene object for physics, triggers and queries.
//
// A collider belongs to the nearest Rigidbody2D on its object or above it; without one
// it gets a static body of its own. It follows its object's world transform, flip
// included (a flipped parent mirrors the offset). Its layer is its object's layer.
#pragma once
#include <cstdint>

#include "platform/base/Affine.h"
#include "platform/base/Math.h"
#include "platform/physics/PoseMemo.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace fb {

class Physics;
class Rigidbody2D;

// A collider's outline in the frame of its body.
struct ColliderShape {
    enum class Kind { Polygon, Circle } kind = Kind::Polygon;
    Vec2 points[4];   // polygon corners
    int count = 0;    // polygon corner count
    Vec2 centre;      // circle centre
    float radius = 0; // circle radius
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports contacts to onTriggerBegin and pushes nothing.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t);
    // Centre of the shape in the object's own frame.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    // Material of solid colliders.
    float density() const { return density_; }
    void setDensity(float d);
    float friction() const { return friction_; }
    void setFriction(float f);

    int layer() const;
    // The body this collider moves with (null for a collider with its own static body).
    Rigidbody2D* attachedBody() const { return body_; }
    // World bounds of the shape as physics last saw it (min, max); zero when not in a world.
    void bounds(Vec2& min, Vec2& max) const;
    bool inPhysics() const { return fixture_ != nullptr; }

    void onActivated() override;
    void onDeactivated() override;
    void onDestroyed() override;

protected:
    // The outline through `toBody`, which maps the object's own frame into the body's.
    virtual ColliderShape outline(const Affine& toBody) const = 0;
    void shapeChanged();  // the next sync rebuilds the fixture

private:
    friend class Physics;
    friend class TriggerTracker;

    bool trigger_ = false;
    Vec2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;

    // Kept by Physics.
    Physics* physics_ = nullptr;
    int slot_ = -1;                // index in the world's collider list
    Rigidbody2D* body_ = nullptr;  // attached body
    b2Body* ownBody_ = nullptr;    // static body of a collider without one
    b2Fixture* fixture_ = nullptr;
    bool attachDirty_ = true;      // find the body again
    bool shapeDirty_ = true;       // rebuild the fixture
    int layer_ = -1;               // layer the fixture was filtered with
    uint32_t seenVersion_ = 0;     // object transform version of the last fit
    Vec4Key seenLinear_;           // world turn, flip and scale of the last fit
    ColliderShape shape_;          // outline of the current fixture
    uint64_t fixtureGeneration_ = 0;  // unique per fixture made (an address may come back)
    PoseMemo memo_;                // read-in memo of the object (unused on its body's own object)
};

class BoxCollider2D : public Collider {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}) : size_(size) { setOffset(offset); }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    ColliderShape outline(const Affine& toBody) const override;

private:
    Vec2 size_;
};

class CircleCollider2D : public Collider {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}) : radius_(radius) { setOffset(offset); }
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    ColliderShape outline(const Affine& toBody) const override;

private:
    float radius_;
};

}  // namespace fb
