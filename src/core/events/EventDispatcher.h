// The event bus: one listener per event id, one optional payload, calls made at once.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/events/EventID.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class EventDispatcher : public Component {
public:
    using Callback = std::function<void(const std::any&)>;

    // The current bus of the running world, created on first use as the object
    // "Singleton - EventDispatcher" (which does not survive a scene load).
    static EventDispatcher& Instance();
    static bool HasInstance();

    // Keep this bus across scene loads (set on a bus placed in a scene).
    bool dontDestroy = false;

    // Makes `callback` the only listener of `id`. With an owner, the listener dies
    // with it: a post after the owner is gone finds no listener.
    void RegisterListener(EventID id, Callback callback, Component* owner = nullptr);
    void RemoveListener(EventID id);
    void PostEvent(EventID id, const std::any& param = {});
    void ClearAllListener();
    void RegisterGamePlay(std::function<void()> callback, Component* owner = nullptr);
    void PostEventGamePlay();

    bool hasListener(EventID id) const;

    void onCreated() override;
    void onDestroyed() override;

private:
    struct Listener {
        Callback callback;     // empty after RemoveListener
        bool owned = false;    // an owner was given
        Ref<Component> owner;  // the listener is void once this reads empty
        bool live() const { return callback && (!owned || owner); }
    };
    struct GamePlayListener {
        std::function<void()> callback;
        bool owned = false;
        Ref<Component> owner;
    };

    using Slot = SceneSlot<EventDispatcher, SlotRule::unique>;

    std::map<EventID, Listener> _listeners;
    std::vector<GamePlayListener> _listenerGamePlay;
};

}  // namespace fb
