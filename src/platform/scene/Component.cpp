/*
 * Passes a component's activation and routine calls on to its World, reached through the owning
 * object, and builds delayed calls on top of routines. transform(), world() and the routine calls
 * go through that object, so the component must be attached first.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace fb {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Until the component is created, only the flag is stored.
    if (!object_ || object_->constructing_ || !created_) return;
    if (!e && activated_) world().deactivateComponent(*this);
    // Under an inactive object, enabling changes only the flag.
    if (e && !activated_ && object_->activeInHierarchy()) world().activateComponent(*this);
}

uint64_t Component::startRoutine(Routine r) { return world().startRoutine(*this, {}, std::move(r)); }
uint64_t Component::startRoutine(std::string_view kind, Routine r) {
    return world().startRoutine(*this, kind, std::move(r));
}
void Component::stopRoutine(std::string_view kind) { world().stopRoutine(*this, kind); }
void Component::stopRoutine(uint64_t id) { world().stopRoutine(*this, id); }
bool Component::isRoutineRunning(std::string_view kind) const { return world().isRoutineRunning(*this, kind); }
void Component::stopAllRoutines() { world().stopRoutines(*this); }

namespace {
// fn is taken by value, so the coroutine's own frame keeps it until the wait is over.
Routine delayed(float seconds, bool realTime, std::function<void()> fn) {
    if (realTime) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    fn();
}
}  // namespace

DelayedCall Component::invoke(float seconds, std::function<void()> fn, bool realTime) {
    uint64_t id = startRoutine(delayed(seconds, realTime, std::move(fn)));
    return DelayedCall(Ref<Component>(this), id);
}

void DelayedCall::cancel() {
    if (Component* c = owner_.get()) c->stopRoutine(routineId_);
    // Without an owner, a second cancel() does nothing and pending() is false.
    owner_.reset();
}

bool DelayedCall::pending() const {
    Component* c = owner_.get();
    return c && c->world().isRoutineRunning(routineId_);
}

}  // namespace fb
