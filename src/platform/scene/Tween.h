// Tweens: a value moves from where it is to a target over time.
//
//   world.tweens().move(transform(), {3, 0}, 0.5f).setEase(Ease::OutBack).onComplete([] {...});
//
// Every tween has an owner object: when the owner is destroyed the tween vanishes
// without calling back. Killing by target also skips completion unless asked.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace fb {

class Transform;
class Tweens;

enum class Ease { Linear, OutBack, InOut, OutQuad, InQuad, OutCubic };
enum class LoopType { Restart, Yoyo, Incremental };

float applyEase(Ease e, float t);

// A weak handle to one tween; every call is a no-op once the tween is gone.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle& setEase(Ease e);
    TweenHandle& setDelay(float seconds);
    // `count` plays in all (2 with Yoyo goes there and back); -1 loops forever.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& setRealTime(bool realTime = true);
    // The target given is an offset from the value at the start.
    TweenHandle& setRelative(bool relative = true);
    TweenHandle& onComplete(std::function<void()> fn);
    TweenHandle& onUpdate(std::function<void()> fn);
    void kill(bool complete = false);
    void pause();
    void play();
    bool active() const;
    uint64_t id() const { return id_; }

private:
    friend class Tweens;
    TweenHandle(uint32_t world, uint64_t id) : world_(world), id_(id) {}
    struct TweenData* data() const;
    uint32_t world_ = 0;
    uint64_t id_ = 0;
};

// Up to four float channels (a position is two, a colour four).
using TweenValue = std::array<float, 4>;

struct TweenData {
    uint64_t id = 0;
    Ref<Object> owner;
    const void* target = nullptr;  // identity used by kill / isTweening
    int channels = 1;
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    // Optional shape for tweens that return to their start (punch): offset = end × shape(t).
    std::function<float(float)> shape;
    TweenValue start{}, end{};
    float duration = 0.0f, delay = 0.0f, elapsed = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool realTime = false, relative = false, paused = false;
    bool started = false, dead = false;
    std::function<void()> completeFn, updateFn;
};

class Tweens {
public:
    explicit Tweens(uint32_t worldSerial) : world_(worldSerial) {}

    // The general form: channels read by `get`, written by `set`, towards `to`.
    TweenHandle to(Object& owner, const void* target, int channels, std::function<TweenValue()> get,
                   std::function<void(const TweenValue&)> set, TweenValue to, float duration);
    // A float read and written through callbacks (alpha of a text, audio volume...).
    TweenHandle floatTo(Object& owner, const void* target, std::function<float()> get,
                        std::function<void(float)> set, float to, float duration);
    // A plain number from `from` to `to`, reported to `onValue` every step.
    TweenHandle value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue);

    TweenHandle move(Transform& t, Vec2 to, float duration);
    TweenHandle moveX(Transform& t, float x, float duration);
    TweenHandle localMove(Transform& t, Vec2 to, float duration);
    TweenHandle scale(Transform& t, Vec2 to, float duration);
    // Shakes the scale around its value and settles back; more vibrato, more wiggles.
    TweenHandle punchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Removes every tween on `target`; completion runs only if asked.
    int kill(const void* target, bool complete = false);
    bool isTweening(const void* target) const;
    size_t count() const;

    void update(float dt, float realDt);
    TweenData* find(uint64_t id);

private:
    TweenHandle add(TweenData d);
    void stepOne(TweenData& t, float dt);

    uint32_t world_;
    uint64_t nextId_ = 1;
    std::vector<TweenData> tweens_;
    std::vector<TweenData> incoming_;  // added while updating
    bool updating_ = false;
};

}  // namespace fb
