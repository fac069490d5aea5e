// A physics body on a scene object.
//
// Dynamic bodies are moved by the simulation and write their pose back to the object
// after every step; kinematic and static bodies follow the object's transform (a change
// of the transform teleports them). Rotation is fixed unless asked. A body starts at
// rest every time it becomes active.
#pragma once
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/physics/PoseMemo.h"
#include "platform/scene/Component.h"

class b2Body;

namespace fb {

class Physics;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    // Kinematic on, or back to dynamic.
    void setKinematic(bool k) { setBodyType(k ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Continuous force in newtons, applied over the next step.
    void addForce(Vec2 force);
    // An instant change of momentum (velocity change × mass).
    void addImpulse(Vec2 impulse);
    float mass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool f);
    // Continuous collision against other dynamic bodies too (walls always have it).
    bool isBullet() const { return bullet_; }
    void setBullet(bool b);

    // Where the body is in the world (its object's position when not in a world).
    Vec2 position() const;
    // Moves the body towards `target` in a straight line, stopping at the first solid
    // collider of a layer it meets; returns where it stopped. The object follows at once.
    Vec2 movePosition(Vec2 target);

    bool inPhysics() const { return body_ != nullptr; }

    void onActivated() override;
    void onDeactivated() override;
    void onDestroyed() override;

private:
    friend class Physics;

    BodyType type_;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    bool fixedRotation_ = true;
    bool bullet_ = false;
    Vec2 velocity_;  // kept while the body is not in a world

    // Kept by Physics.
    Physics* physics_ = nullptr;
    int slot_ = -1;             // index in the world's body list
    b2Body* body_ = nullptr;
    uint32_t seenVersion_ = 0;  // object transform version physics last wrote or read
    PoseMemo memo_;             // read-in memo of the object, shared with its colliders there
};

}  // namespace fb
