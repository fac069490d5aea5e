/*
 * Runs the clocks of layered animation tracks and turns them into a skeleton pose and a stream of
 * notifications. A new entry with a mix keeps the one it replaces beneath it through mixingFrom_,
 * so quick changes build a chain of fading entries. update() moves the clocks, starts queued
 * entries and trims finished fades, while apply() only reads that state and can pose a skeleton
 * without advancing time. Changes are reported through notify(), which queues, and drain()
 * delivers them afterwards.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace fb {

// ---------------------------------------------------------------------------- TrackEntry

float TrackEntry::animationTime() const {
    // The clock is negative while a delayed entry waits, which shows as the first frame. With a
    // duration of 2, a clock of 5 gives 1 when looping and 2 when not.
    float t = std::max(trackTime_, 0.0f);
    float d = animation_->duration;
    if (d <= 0.0f) return 0.0f;
    if (!loop_) return std::min(t, d);
    return std::fmod(t, d);
}

float TrackEntry::mixAlpha() const {
    if (!mixingFrom_ || mixDuration_ <= 0.0f) return 1.0f;
    return clamp01(mixTime_ / mixDuration_);
}

// ------------------------------------------------------------------------ set, add, clear

namespace {

// What an empty entry plays: nothing, for no time.
const Animation& emptyAnimation() {
    // One shared instance, because makeEntry() recognises an empty entry by this address.
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::Track& AnimationState::trackAt(int track) {
    // Growing the vector moves the tracks, so a Track reference must not be used after anything
    // that may run listeners, which can add a track.
    if (track >= int(tracks_.size())) tracks_.resize(size_t(track) + 1);
    return tracks_[size_t(track)];
}

const Animation* AnimationState::lookup(std::string_view name) const {
    const Animation* a = data_->findAnimation(name);
    if (!a) logLine("skeleton " + data_->name + ": no animation \"" + std::string(name) + "\"");
    return a;
}

TrackEntryPtr AnimationState::makeEntry(int track, const Animation* animation, bool loop,
                                        float mix) {
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = animation;
    e->empty_ = animation == &emptyAnimation();
    e->track_ = track;
    e->loop_ = loop;
    e->mixDuration_ = mix < 0.0f ? defaultMix : mix;
    return e;
}

TrackEntryPtr AnimationState::setAnimation(int track, std::string_view name, bool loop, float mix) {
    const Animation* a = track >= 0 ? lookup(name) : nullptr;
    if (!a) return nullptr;
    Track& t = trackAt(track);
    t.queue.clear();
    TrackEntryPtr e = makeEntry(track, a, loop, mix);
    setCurrent(t, e);
    drain();
    return e;
}

TrackEntryPtr AnimationState::setEmptyAnimation(int track, float mix) {
    if (track < 0) return nullptr;
    Track& t = trackAt(track);
    t.queue.clear();
    TrackEntryPtr e = makeEntry(track, &emptyAnimation(), false, std::max(mix, 0.0f));
    setCurrent(t, e);
    drain();
    return e;
}

TrackEntryPtr AnimationState::addAnimation(int track, std::string_view name, bool loop,
                                           float delay, float mix) {
    const Animation* a = track >= 0 ? lookup(name) : nullptr;
    if (!a) return nullptr;
    return enqueue(track, makeEntry(track, a, loop, mix), delay);
}

TrackEntryPtr AnimationState::addEmptyAnimation(int track, float mix, float delay) {
    if (track < 0) return nullptr;
    return enqueue(track, makeEntry(track, &emptyAnimation(), false, std::max(mix, 0.0f)), delay);
}

TrackEntryPtr AnimationState::enqueue(int track, TrackEntryPtr e, float delay) {
    Track& t = trackAt(track);
    const TrackEntryPtr& last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        // Nothing to wait for: the entry plays now, holding its first frame during the delay.
        setCurrent(t, e);
        e->trackTime_ = -std::max(delay, 0.0f);
        drain();
        return e;
    }
    // After a 2 second entry, a 0.2 second mix and a delay of 0 put the switch at 1.8, so the
    // crossfade finishes as the previous entry ends. A mix longer than that entry switches at 0.
    if (delay <= 0.0f) delay = std::max(0.0f, last->duration() - e->mixDuration_ + delay);
    e->delay_ = delay;
    t.queue.push_back(e);
    return e;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= int(tracks_.size())) return;
    Track& t = tracks_[size_t(track)];
    t.queue.clear();
    if (TrackEntryPtr old = std::move(t.current)) {
        notify(AnimationEventType::End, old);
        endChain(std::move(old->mixingFrom_));
    }
    drain();
}

void AnimationState::clearTracks() {
    bool wasDeferred = deferDrain_;
    deferDrain_ = true;  // one drain at the end
    for (int i = 0; i < int(tracks_.size()); ++i) clearTrack(i);
    deferDrain_ = wasDeferred;
    drain();
}

TrackEntryPtr AnimationState::current(int track) const {
    if (track < 0 || track >= int(tracks_.size())) return nullptr;
    return tracks_[size_t(track)].current;
}

// Makes `e` the track's entry; the old one fades out under it, or ends at once without a mix.
void AnimationState::setCurrent(Track& t, TrackEntryPtr e) {
    TrackEntryPtr old = std::move(t.current);
    t.current = e;
    if (old) {
        notify(AnimationEventType::Interrupt, old);
        if (e->mixDuration_ > 0.0f) {
            const Animation& next = e->animation();
            const Animation& prev = old->animation();
            // One flag per blended timeline, bones first and then colours, the order
            // Animation::apply() counts in. A true flag marks a property the new entry takes over,
            // which applyFrom() does not fade.
            old->hold_.assign(size_t(prev.blendedTimelineCount()), false);
            for (size_t i = 0; i < prev.bones.size(); ++i) old->hold_[i] = next.drives(prev.bones[i]);
            for (size_t i = 0; i < prev.colors.size(); ++i)
                old->hold_[prev.bones.size() + i] = next.drives(prev.colors[i]);
            e->mixingFrom_ = std::move(old);
        } else {
            notify(AnimationEventType::End, old);
            endChain(std::move(old->mixingFrom_));
        }
    }
    notify(AnimationEventType::Start, e);
}

void AnimationState::endChain(TrackEntryPtr from) {
    while (from) {
        notify(AnimationEventType::End, from);
        from = std::move(from->mixingFrom_);
    }
}

// ------------------------------------------------------------------------------ update

void AnimationState::update(float dt) {
    deferDrain_ = true;
    float scaled = dt * timeScale;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        advance(*t.current, scaled * t.current->timeScale);
        advanceMixing(*t.current, scaled);
        // Queued entries start once the current one's time reaches their delay; time past
        // the switch carries over.
        while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->delay_) {
            // A clock at 1.85 with a delay of 1.8 starts the next entry 0.05 seconds in, for both
            // its clock and its mix. A large step can pass several queued entries in one call.
            float over = t.current->trackTime_ - t.queue.front()->delay_;
            TrackEntryPtr next = std::move(t.queue.front());
            t.queue.pop_front();
            // This must come before advance(), which takes the entry it reports from the track's
            // current slot.
            setCurrent(t, next);
            advance(*next, over);
            next->mixTime_ = over;
        }
    }
    // Listeners run only after the loop, since a setAnimation() on a new track would resize
    // tracks_ under the iteration.
    deferDrain_ = false;
    drain();
}

// Moves the entry's clock and queues its events and completes for the time crossed.
void AnimationState::advance(TrackEntry& e, float delta) {
    float last = e.trackTime_;
    bool fresh = e.fresh_;
    e.trackTime_ += delta;
    // Still waiting out its delay: fresh_ is left as it is, so events at time 0 come out when the
    // clock reaches 0.
    if (e.trackTime_ < 0.0f) return;
    e.fresh_ = false;
    if (e.empty_) return;

    TrackEntryPtr self = tracks_[size_t(e.track_)].current;
    const Animation& a = e.animation();
    float d = a.duration;
    float now = e.trackTime_;
    auto fire = [&](float from, float to) {
        eventScratch_.clear();
        a.collectEvents(from, to, eventScratch_);
        for (const EventKey* k : eventScratch_) {
            const EventData& ed = data_->events[size_t(k->event)];
            notify(AnimationEventType::Event, self,
                   {ed.name, k->time, k->intValue, k->floatValue, k->stringValue});
        }
    };
    float from = (fresh || last < 0.0f) ? -1.0f : last;

    if (!e.loop_ || d <= 0.0f) {
        if (from < d || from < 0.0f) fire(from, std::min(now, d));
        if (!e.completed_ && now >= d) {
            e.completed_ = true;
            notify(AnimationEventType::Complete, self);
        }
        return;
    }
    // Looping: every cycle boundary crossed sends that cycle's remaining events, then a complete.
    float cycleStart = from < 0.0f ? 0.0f : std::floor(from / d) * d;
    // With d = 1, from = 0.8 and now = 2.3, this fires 0.8 to 1, then a whole cycle, then 0 to
    // 0.3, with a complete after each of the first two.
    float local = from < 0.0f ? -1.0f : from - cycleStart;
    for (int guard = 0; cycleStart + d <= now && guard < 64; ++guard) {
        fire(local, d);
        notify(AnimationEventType::Complete, self);
        cycleStart += d;
        local = -1.0f;  // the new cycle's events at time 0 are due too
    }
    // Landing exactly on a boundary leaves now - cycleStart at 0 with local at -1, so time 0
    // events fire now; the next call starts from local 0 and does not repeat them.
    if (now - cycleStart > 0.0f || local < 0.0f) fire(local, now - cycleStart);
}

// Advances the fading-out entries under `e` and drops them once their crossfade is done.
void AnimationState::advanceMixing(TrackEntry& e, float dt) {
    TrackEntry* to = &e;
    while (TrackEntry* from = to->mixingFrom_.get()) {
        // The clock is moved directly and not through advance(), so a fading entry sends no events
        // or completes.
        from->trackTime_ += dt * from->timeScale;
        to->mixTime_ += dt * to->timeScale;
        if (to->mixTime_ >= to->mixDuration_) {
            // A finished fade drops every older entry below it too, even those whose own mix is
            // incomplete.
            endChain(std::move(to->mixingFrom_));
            break;
        }
        to = from;
    }
}

// ------------------------------------------------------------------------------- apply

void AnimationState::apply(Skeleton& skeleton) const {
    // Blending starts from whatever the pose holds, so without this reset each call would build on
    // the last one's result. Tracks then apply in index order, later ones over earlier ones.
    skeleton.setToSetupPose();
    for (const Track& t : tracks_)
        if (t.current) applyEntry(skeleton, *t.current);
    skeleton.updateWorldTransform();
}

void AnimationState::applyEntry(Skeleton& skeleton, const TrackEntry& e) const {
    float mix = e.mixAlpha();
    if (e.mixingFrom_) applyFrom(skeleton, *e.mixingFrom_, mix);
    // Attachments and draw order switch at the first moment of a crossfade, as only the incoming
    // entry applies them.
    e.animation().apply(skeleton, e.animationTime(), e.alpha * mix, true);
}

// A fading entry: timelines the next entry also drives hold fully (the next one blends over
// them); the rest fade toward what lies below as the next entry's mix progresses.
void AnimationState::applyFrom(Skeleton& skeleton, const TrackEntry& from, float toMix) const {
    float own = from.alpha * from.mixAlpha();
    if (from.mixingFrom_) applyFrom(skeleton, *from.mixingFrom_, from.mixAlpha());
    // At toMix 0.25 and own 1, a shared bone stays fully on the old value and the next entry then
    // moves it a quarter of the way. Fading it as well would apply it at 0.75 and let 0.75 * 0.25,
    // about 19%, of the pose below show through.
    from.animation().apply(skeleton, from.animationTime(), own * (1.0f - toMix), false,
                           &from.hold_, own);
}

// ------------------------------------------------------------------------ notifications

void AnimationState::notify(AnimationEventType type, const TrackEntryPtr& entry,
                            AnimationEvent event) {
    // The queued copy shares ownership of the entry, which stays alive until delivery even if the
    // track has dropped it.
    pending_.push_back({type, entry, event});
}

void AnimationState::drain() {
    // A listener that changes a track gets here with draining_ set; its notifications join the
    // back of the queue and the outer loop delivers them in order.
    if (deferDrain_ || draining_) return;
    draining_ = true;
    while (!pending_.empty()) {
        AnimationNotification n = std::move(pending_.front());
        pending_.pop_front();
        deliver(n);
    }
    draining_ = false;
    std::erase_if(listeners_, [](const ListenerRecord& r) { return r.removed; });
}

void AnimationState::deliver(const AnimationNotification& n) {
    // Listeners added meanwhile wait for the next notification; a copy of the function keeps
    // it alive while the list may grow.
    size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        if (listeners_[i].removed) continue;
        if (listeners_[i].type >= 0 && listeners_[i].type != int(n.type)) continue;
        AnimationListener fn = listeners_[i].fn;
        fn(n);
    }
}

ListenerId AnimationState::addListener(AnimationListener fn, ListenerOwner owner) {
    listeners_.push_back({nextListenerId_, -1, std::move(fn), owner, false});
    return nextListenerId_++;
}

ListenerId AnimationState::addListener(AnimationEventType type, AnimationListener fn,
                                       ListenerOwner owner) {
    listeners_.push_back({nextListenerId_, int(type), std::move(fn), owner, false});
    return nextListenerId_++;
}

void AnimationState::removeListener(ListenerId id) {
    for (ListenerRecord& r : listeners_)
        if (r.id == id) r.removed = true;
    // During a drain the record is only marked, because erasing would shift the list under
    // deliver(); drain() erases it at the end.
    if (!draining_) std::erase_if(listeners_, [](const ListenerRecord& r) { return r.removed; });
}

void AnimationState::removeListeners(ListenerOwner owner) {
    // nullptr is the default owner, so passing it detaches every listener added without one.
    for (ListenerRecord& r : listeners_)
        if (r.owner == owner) r.removed = true;
    if (!draining_) std::erase_if(listeners_, [](const ListenerRecord& r) { return r.removed; });
}

void AnimationState::clearListeners() {
    for (ListenerRecord& r : listeners_) r.removed = true;
    if (!draining_) listeners_.clear();
}

}  // namespace fb
