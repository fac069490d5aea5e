// Callbacks that belong to a component. A callback whose owner is gone (its object was
// destroyed, or its scene unloaded) is dropped and never called. A callback without an
// owner never runs: every caller names the component it belongs to.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

// One pending action.
class OwnedAction {
public:
    OwnedAction() = default;
    OwnedAction(Ref<Component> owner, std::function<void()> fn) : owner_(owner), fn_(std::move(fn)) {}

    // Set, and its owner still lives.
    bool ready() const { return fn_ && owner_; }
    void reset() { *this = OwnedAction(); }
    // Runs it when ready; it stays set.
    void run() const {
        if (ready()) fn_();
    }

private:
    Ref<Component> owner_;
    std::function<void()> fn_;
};

// A list of listeners, called in the order they were added.
class OwnedCallbacks {
public:
    // Returns an id for remove().
    int add(Ref<Component> owner, std::function<void()> fn) {
        listeners_.push_back({++nextId_, OwnedAction(owner, std::move(fn))});
        return nextId_;
    }
    void remove(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
    void clear() { listeners_.clear(); }
    // Listeners whose owner still lives.
    size_t size() const {
        size_t n = 0;
        for (const Entry& e : listeners_) n += e.action.ready() ? 1 : 0;
        return n;
    }

    // Calls every listener whose owner lives and forgets the others. Listeners added
    // while it runs are called from the next time on.
    void invoke() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.action.ready(); });
        auto copy = listeners_;
        for (const Entry& e : copy) e.action.run();
    }

private:
    struct Entry {
        int id = 0;
        OwnedAction action;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

}  // namespace fb
