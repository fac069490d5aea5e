/*
 * Moves values over time by reading a start through a getter, blending towards an end and writing
 * the result back through a setter. The convenience forms wrap their target in such callbacks and
 * go through `to` and `add`, which return a handle made of the world serial and an id. Handles
 * look their tween up again on each call and change it in place, so settings chained after
 * creation take effect before the first step. `update` advances the list through `stepOne`;
 * finished or killed tweens are only flagged dead and are erased after the pass, while tweens
 * added during a pass wait in `incoming_`.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

float applyEase(Ease e, float t) {
    t = clamp01(t);
    switch (e) {
        case Ease::Linear: return t;
        // Rises past 1 and comes back: at t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425,
        // about 1.088. At t = 1 both terms vanish, so it ends exactly on 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOut: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InQuad: return t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    }
    return t;
}

// ---------------------------------------------------------------- handle

TweenData* TweenHandle::data() const {
    World* w = World::current();
    // Ids restart at 1 in each world, so the serial must match too, or a handle from an earlier
    // world could reach an unrelated tween.
    if (!w || w->serial() != world_ || id_ == 0) return nullptr;
    TweenData* d = w->tweens().find(id_);
    return d && !d->dead ? d : nullptr;
}

TweenHandle& TweenHandle::setEase(Ease e) {
    if (auto* d = data()) d->ease = e;
    return *this;
}
TweenHandle& TweenHandle::setDelay(float s) {
    if (auto* d = data()) d->delay = s;
    return *this;
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (auto* d = data()) {
        d->loops = count == 0 ? 1 : count;
        d->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::setRealTime(bool r) {
    if (auto* d = data()) d->realTime = r;
    return *this;
}
TweenHandle& TweenHandle::setRelative(bool r) {
    if (auto* d = data()) d->relative = r;
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto* d = data()) d->completeFn = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    if (auto* d = data()) d->updateFn = std::move(fn);
    return *this;
}
void TweenHandle::kill(bool complete) {
    auto* d = data();
    if (!d) return;
    // Flagged before any callback runs: the handle already reads as inactive inside them, and a
    // `stepOne` in progress sees the flag and does not complete the tween a second time.
    d->dead = true;
    if (complete) {
        if (d->started || d->get) {
            // A tween killed before its first step has no start value yet, so it is read now. A
            // shaped tween finishes on that start, any other on its end.
            if (!d->started && d->get) d->start = d->get();
            if (d->set) d->set(d->shape ? d->start : d->end);
        }
        if (d->completeFn) {
            // Moved out before the call, so the callback runs from a local and not from the list
            // entry.
            auto fn = std::move(d->completeFn);
            fn();
        }
    }
}
void TweenHandle::pause() {
    if (auto* d = data()) d->paused = true;
}
void TweenHandle::play() {
    if (auto* d = data()) d->paused = false;
}
bool TweenHandle::active() const { return data() != nullptr; }

// ---------------------------------------------------------------- tweens

TweenHandle Tweens::add(TweenData d) {
    d.id = nextId_++;
    uint64_t id = d.id;
    // `update` holds a reference into `tweens_` while callbacks run, and a push_back there could
    // reallocate the vector under it.
    if (updating_) {
        incoming_.push_back(std::move(d));
    } else {
        tweens_.push_back(std::move(d));
    }
    return TweenHandle(world_, id);
}

TweenData* Tweens::find(uint64_t id) {
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    for (auto& t : incoming_)
        if (t.id == id) return &t;
    return nullptr;
}

TweenHandle Tweens::to(Object& owner, const void* target, int channels, std::function<TweenValue()> get,
                       std::function<void(const TweenValue&)> set, TweenValue to, float duration) {
    TweenData d;
    d.owner = Ref<Object>(&owner);
    d.target = target;
    // TweenValue holds four floats and the step loops index up to `channels`, so the count must
    // stay within 1 to 4.
    d.channels = std::clamp(channels, 1, 4);
    d.get = std::move(get);
    d.set = std::move(set);
    d.end = to;
    // A negative duration becomes zero, which `stepOne` treats as finished on its first step.
    d.duration = std::max(0.0f, duration);
    return add(std::move(d));
}

TweenHandle Tweens::floatTo(Object& owner, const void* target, std::function<float()> get,
                            std::function<void(float)> set, float to, float duration) {
    return this->to(
        owner, target, 1, [get = std::move(get)] { return TweenValue{get(), 0, 0, 0}; },
        [set = std::move(set)](const TweenValue& v) { set(v[0]); }, TweenValue{to, 0, 0, 0}, duration);
}

TweenHandle Tweens::value(Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return this->to(
        owner, nullptr, 1, [from] { return TweenValue{from, 0, 0, 0}; },
        [fn = std::move(onValue)](const TweenValue& v) { fn(v[0]); }, TweenValue{to, 0, 0, 0}, duration);
}

namespace {
TweenValue v2(Vec2 v) { return {v.x, v.y, 0, 0}; }
}  // namespace

TweenHandle Tweens::move(Transform& t, Vec2 target, float duration) {
    Transform* tp = &t;
    return to(
        t.object(), tp, 2, [tp] { return v2(tp->position()); },
        [tp](const TweenValue& v) { tp->setPosition({v[0], v[1]}); }, v2(target), duration);
}

TweenHandle Tweens::moveX(Transform& t, float x, float duration) {
    Transform* tp = &t;
    return to(
        t.object(), tp, 1, [tp] { return TweenValue{tp->position().x, 0, 0, 0}; },
        [tp](const TweenValue& v) { tp->setPosition({v[0], tp->position().y}); }, TweenValue{x, 0, 0, 0}, duration);
}

TweenHandle Tweens::localMove(Transform& t, Vec2 target, float duration) {
    Transform* tp = &t;
    return to(
        t.object(), tp, 2, [tp] { return v2(tp->localPosition()); },
        [tp](const TweenValue& v) { tp->setLocalPosition({v[0], v[1]}); }, v2(target), duration);
}

TweenHandle Tweens::scale(Transform& t, Vec2 target, float duration) {
    Transform* tp = &t;
    return to(
        t.object(), tp, 2, [tp] { return v2(tp->localScale()); },
        [tp](const TweenValue& v) { tp->setLocalScale({v[0], v[1]}); }, v2(target), duration);
}

TweenHandle Tweens::punchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
    Transform* tp = &t;
    TweenHandle h = to(
        t.object(), tp, 2, [tp] { return v2(tp->localScale()); },
        [tp](const TweenValue& v) { tp->setLocalScale({v[0], v[1]}); }, v2(punch), duration);
    // The tween may sit in either list, and `find` searches both. The pointer must not be kept,
    // since a later add can move the entry.
    if (TweenData* d = find(h.id())) {
        float wiggles = static_cast<float>(std::max(1, vibrato));
        float el = clamp01(elasticity);
        // `stepOne` passes a shape the raw progress and not the eased one, so the ease has no
        // influence on a punch.
        d->ease = Ease::Linear;
        // A decaying oscillation: overshoot the punch, swing back by `elasticity`, settle at 0.
        d->shape = [wiggles, el](float x) {
            // Decay is 0 at x = 1, so the scale lands back on its start. With punch 0.4, vibrato 2
            // and elasticity 0.5, the offset is 0.75 × 0.4 = 0.3 at x = 0.25 and -0.25 × 0.5 × 0.4
            // = -0.05 at x = 0.75.
            float decay = 1.0f - x;
            float s = std::sin(x * kPi * wiggles);
            return decay * (s > 0.0f ? s : s * el);
        };
    }
    return h;
}

int Tweens::kill(const void* target, bool complete) {
    // Tweens made by `value` share the null target, so matching on null would kill them all
    // together.
    if (!target) return 0;
    int n = 0;
    auto killIn = [&](std::vector<TweenData>& list) {
        for (auto& t : list) {
            if (t.dead || t.target != target) continue;
            TweenHandle(world_, t.id).kill(complete);
            ++n;
        }
    };
    killIn(tweens_);
    killIn(incoming_);
    return n;
}

bool Tweens::isTweening(const void* target) const {
    // A tween whose owner is gone stays listed until the next `update`, so the owner is tested as
    // well as the flag.
    if (!target) return false;
    for (auto& t : tweens_)
        if (!t.dead && t.target == target && t.owner) return true;
    for (auto& t : incoming_)
        if (!t.dead && t.target == target && t.owner) return true;
    return false;
}

size_t Tweens::count() const {
    size_t n = 0;
    for (auto& t : tweens_) n += (!t.dead && t.owner) ? 1 : 0;
    return n + incoming_.size();
}

void Tweens::stepOne(TweenData& t, float dt) {
    if (t.delay > 0.0f) {
        t.delay -= dt;
        if (t.delay > 0.0f) return;
        // Time left over after the delay goes into the tween: a delay of 0.3 and a step of 0.5
        // leave 0.2 to play.
        dt = -t.delay;
        t.delay = 0.0f;
    }
    if (!t.started) {
        t.started = true;
        // The start is read here, once the delay has run out, so changes made to the value in the
        // meantime are respected.
        t.start = t.get ? t.get() : TweenValue{};
        // Turns an offset into an absolute end: start 2 and end 3 give 5. A shape already uses its
        // end as an offset.
        if (t.relative && !t.shape)
            for (int i = 0; i < t.channels; ++i) t.end[i] += t.start[i];
    }
    t.elapsed += dt;
    bool loopDone = t.duration <= 0.0f || t.elapsed >= t.duration;
    float x = t.duration <= 0.0f ? 1.0f : clamp01(t.elapsed / t.duration);
    // Odd passes of a yoyo run in reverse, with the ease applied to the mirrored progress.
    bool backwards = t.loopType == LoopType::Yoyo && (t.loopsDone % 2 == 1);
    float e = applyEase(t.ease, backwards ? 1.0f - x : x);

    TweenValue v = t.start;
    if (t.shape) {
        float s = t.shape(x);
        for (int i = 0; i < t.channels; ++i) v[i] = t.start[i] + t.end[i] * s;
    } else {
        for (int i = 0; i < t.channels; ++i) v[i] = t.start[i] + (t.end[i] - t.start[i]) * e;
    }
    if (t.set) t.set(v);
    if (t.updateFn) t.updateFn();
    // The setter or update callback may have killed the tween, and `kill` has then dealt with
    // completion.
    if (t.dead || !loopDone) return;

    ++t.loopsDone;
    if (t.loops < 0 || t.loopsDone < t.loops) {
        t.elapsed = 0.0f;
        // Shifts the range on by its own length: 0 to 2 becomes 2 to 4.
        if (t.loopType == LoopType::Incremental) {
            for (int i = 0; i < t.channels; ++i) {
                float delta = t.end[i] - t.start[i];
                t.start[i] = t.end[i];
                t.end[i] += delta;
            }
        }
        return;
    }
    t.dead = true;
    if (t.completeFn) {
        auto fn = std::move(t.completeFn);
        fn();
    }
}

void Tweens::update(float dt, float realDt) {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenData& t = tweens_[i];
        if (t.dead) continue;
        if (!t.owner) {  // the owner died: vanish without calling back
            t.dead = true;
            continue;
        }
        if (t.paused) continue;
        // Real-time tweens take the frame time before capping and scaling, so they keep moving
        // when the time scale is 0.
        stepOne(t, t.realTime ? realDt : dt);
    }
    updating_ = false;
    // Erasing waits until the pass is over so that indexes and references stay valid. Tweens
    // merged in afterwards get their first step in the next update.
    std::erase_if(tweens_, [](const TweenData& t) { return t.dead; });
    for (auto& t : incoming_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

}  // namespace fb
