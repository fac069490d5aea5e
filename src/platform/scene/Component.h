// The base of every piece of game logic attached to a scene object.
//
// Lifecycle, in order: onCreated (when added, or when its template finishes building),
// onActivated (every time it becomes active and enabled, including every pool spawn),
// onStart (once, at the start of the next frame, before its first update), then
// onFixedUpdate per physics step, onUpdate and onLateUpdate per frame, onDeactivated,
// and onDestroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace fb {

class Object;
class Transform;
class World;
class Collider;

// Cancels one delayed call; empty once the call ran or its owner died.
class DelayedCall {
public:
    DelayedCall() = default;
    void cancel();
    bool pending() const;

private:
    friend class Component;
    DelayedCall(Ref<Component> owner, uint64_t routineId) : owner_(owner), routineId_(routineId) {}
    Ref<Component> owner_;
    uint64_t routineId_ = 0;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    uint64_t serial() const { return serial_; }

    // A disabled component gets no activation, update or routine steps.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Lifecycle callbacks. The per-frame ones a class leaves as they are here note that they
    // are not overridden when first called, and the world stops calling them (an override
    // never needs to call these).
    virtual void onCreated() {}
    virtual void onActivated() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() { notOverridden_ |= kFixedUpdate; }
    virtual void onUpdate() { notOverridden_ |= kUpdate; }
    virtual void onLateUpdate() { notOverridden_ |= kLateUpdate; }
    virtual void onDeactivated() {}
    virtual void onDestroyed() {}
    // A trigger contact began between one of this object's colliders and `other`.
    virtual void onTriggerBegin(Collider& other) {}

    // Routines. A routine started with a kind replaces the pending one of that kind.
    uint64_t startRoutine(Routine r);
    uint64_t startRoutine(std::string_view kind, Routine r);
    void stopRoutine(std::string_view kind);
    void stopRoutine(uint64_t id);
    bool isRoutineRunning(std::string_view kind) const;
    void stopAllRoutines();

    // Runs `fn` once after `seconds` of game time (or real time), as a routine of this
    // component: it dies with the object and stops when it is deactivated.
    DelayedCall invoke(float seconds, std::function<void()> fn, bool realTime = false);

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;    // onCreated ran
    bool activated_ = false;  // onActivated ran and onDeactivated has not
    bool started_ = false;    // onStart ran (or is queued)
    bool destroyed_ = false;
    // The per-frame callbacks, as bits of `notOverridden_`.
    static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
    uint8_t notOverridden_ = 0;  // per-frame callbacks found to be the base's empty ones
};

}  // namespace fb
