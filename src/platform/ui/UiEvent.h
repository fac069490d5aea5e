// A list of listeners called in the order they were added (a button's click, a toggle's
// change). Listeners added or removed while it fires take effect from the next call.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace fb {

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(Fn fn) {
        listeners_.emplace_back(++nextId_, std::move(fn));
        return nextId_;
    }
    void remove(int id) { std::erase_if(listeners_, [id](auto& l) { return l.first == id; }); }
    void clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }

    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy) fn(args...);
    }

private:
    std::vector<std::pair<int, Fn>> listeners_;
    int nextId_ = 0;
};

}  // namespace fb
