// A homing object: once started it flies along its own x axis and turns towards its
// target a little every frame; it goes back to the pool on reaching the point it aims at.
// Meant for an unflipped root object (its z angle is its heading).
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class FollowTarget2D : public Component {
public:
    float MoveSpeed = 1;       // units per second along its own x axis
    float RotateSpeed = 1;     // share of the turn towards the target taken per second
    Ref<Object> Target;

    static constexpr float kReach = 0.3f;  // distance to the aim point at which it is done

    // Starts flying after `target`; `aim` is the point it must reach (the target itself
    // when null, e.g. the hero's heart point).
    void StartFollow(Object& target, Object* aim = nullptr);
    bool following() const { return started_; }

    void onActivated() override { started_ = false; }
    void onUpdate() override;

private:
    Ref<Object> aim_;
    bool started_ = false;
};

}  // namespace fb
