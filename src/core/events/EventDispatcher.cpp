#include "core/events/EventDispatcher.h"

#include "platform/scene/World.h"

namespace fb {

EventDispatcher& EventDispatcher::Instance() {
    if (EventDispatcher* bus = Slot::get()) return *bus;
    World* world = World::current();
    if (!world) {
        // Between worlds (a late call from a routine or a callback after its scene went)
        // there is nowhere to put a bus: a detached one takes the call and keeps nothing,
        // so a post reaches no listener and a registration is dropped.
        static EventDispatcher detached;
        detached._listeners.clear();
        detached._listenerGamePlay.clear();
        return detached;
    }
    Object& o = world->createObject("Singleton - EventDispatcher");
    EventDispatcher& bus = o.addComponent<EventDispatcher>();
    return bus;
}

bool EventDispatcher::HasInstance() { return Slot::get() != nullptr; }

void EventDispatcher::onCreated() {
    // Another live bus keeps the slot: this one removes itself (whether or not it is kept).
    if (Slot::claim(*this) && dontDestroy) object().keepAcrossLoads();
}

void EventDispatcher::onDestroyed() {
    // The slot forgets a destroyed bus by itself (weak handle).
    _listeners.clear();
    _listenerGamePlay.clear();
}

void EventDispatcher::RegisterListener(EventID id, Callback callback, Component* owner) {
    Listener& l = _listeners[id];
    l.callback = std::move(callback);
    l.owned = owner != nullptr;
    l.owner = Ref<Component>(owner);
}

void EventDispatcher::RemoveListener(EventID id) {
    auto it = _listeners.find(id);
    if (it != _listeners.end()) it->second = {};
}

void EventDispatcher::PostEvent(EventID id, const std::any& param) {
    auto it = _listeners.find(id);
    if (it == _listeners.end()) return;
    if (!it->second.live()) {
        _listeners.erase(it);
        return;
    }
    // Copy: the listener may register or remove listeners while it runs.
    Callback cb = it->second.callback;
    cb(param);
}

bool EventDispatcher::hasListener(EventID id) const {
    auto it = _listeners.find(id);
    return it != _listeners.end() && it->second.live();
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::RegisterGamePlay(std::function<void()> callback, Component* owner) {
    _listenerGamePlay.push_back({std::move(callback), owner != nullptr, Ref<Component>(owner)});
}

void EventDispatcher::PostEventGamePlay() {
    auto copy = _listenerGamePlay;
    for (auto& l : copy)
        if (l.callback && (!l.owned || l.owner)) l.callback();
}

}  // namespace fb
