// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       co_await WaitSeconds{0.2f};      // game time
//       co_await WaitRealSeconds{1.0f};  // real time, ignores the time scale
//       co_await NextFrame{};
//       co_await WaitUntil{[this] { return ready; }};
//       co_await Other();                // runs a nested routine to its end
//   }
//   startRoutine("blink", Blink());
//
// A routine runs synchronously up to its first wait when started, then is resumed by
// the world once per frame after the update step. Routines of an object stop when it
// is deactivated or destroyed.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fb {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for before it is resumed.
    struct Wait {
        enum class Kind { None, Frame, GameTime, RealTime, Until } kind = Kind::None;
        double until = 0.0;          // resume time for GameTime / RealTime
        float seconds = 0.0f;        // requested length, turned into `until` by the world
        std::function<bool()> pred;  // for Until
        long armedFrame = 0;         // frame the wait began; it ends in a later frame
    };

    struct promise_type {
        Wait wait;
        Handle child;  // nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine inside another runs it as a nested step.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = release();
        parent.promise().wait = Wait{};
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace detail {
inline Routine::Wait makeWait(Routine::Wait::Kind kind, float seconds = 0.0f, std::function<bool()> pred = {}) {
    Routine::Wait w;
    w.kind = kind;
    w.seconds = seconds;
    w.pred = std::move(pred);
    return w;
}
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {detail::makeWait(Routine::Wait::Kind::GameTime, seconds)};
    }
};
struct WaitRealSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {detail::makeWait(Routine::Wait::Kind::RealTime, seconds)};
    }
};
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {detail::makeWait(Routine::Wait::Kind::Frame)}; }
};
struct WaitUntil {
    std::function<bool()> pred;
    detail::WaitAwaiter operator co_await() const {
        return {detail::makeWait(Routine::Wait::Kind::Until, 0.0f, pred)};
    }
};

}  // namespace fb
