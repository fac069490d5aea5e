// Plays animations on numbered tracks over a Skeleton: queueing, crossfades, empty
// animations, time scale, and start/interrupt/end/complete/event notifications.
//
// Notifications are queued while the state changes and delivered afterwards (at the end of
// update(), or at the end of a set/add/clear call made outside update), so a listener may
// call setAnimation from inside a notification to chain combos.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace fb {

enum class AnimationEventType { Start, Interrupt, End, Complete, Event };

// A fired event key: the event's name with the key's values.
struct AnimationEvent {
    std::string_view name;
    float time = 0.0f;                // in the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string_view stringValue;
};

struct AnimationNotification {
    AnimationEventType type = AnimationEventType::Start;
    TrackEntryPtr entry;              // keep it if you need it past the call
    AnimationEvent event;             // for AnimationEventType::Event
};

using AnimationListener = std::function<void(const AnimationNotification&)>;
using ListenerId = std::uint32_t;
using ListenerOwner = const void*;    // any token; removeListeners(owner) detaches its listeners

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Entries and listeners belong to one state: it moves but does not copy.
    AnimationState(AnimationState&&) = default;
    AnimationState& operator=(AnimationState&&) = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float timeScale = 1.0f;           // the whole state: 0 freezes, 1 plays
    float defaultMix = 0.0f;          // crossfade used when a call passes a negative mix

    // Replaces the track's entry (and drops its queue). nullptr for an unknown name.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop, float mix = -1.0f);
    // Queues after the track's last entry. delay > 0: seconds of the previous entry's time;
    // delay <= 0: when the previous entry ends (its duration) minus the mix, plus delay.
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay,
                               float mix = -1.0f);
    // Fades the track out to whatever lies below it over `mix` seconds.
    TrackEntryPtr setEmptyAnimation(int track, float mix);
    TrackEntryPtr addEmptyAnimation(int track, float mix, float delay);
    void clearTrack(int track);
    void clearTracks();

    TrackEntryPtr current(int track) const;
    int trackCount() const { return int(tracks_.size()); }
    float animationDuration(std::string_view name) const { return data_->animationDuration(name); }
    const SkeletonData& data() const { return *data_; }

    // Advances every track by dt seconds of game time, then delivers notifications.
    void update(float dt);
    // Resets the skeleton to its setup pose, poses it from every track in order and updates
    // its world transforms.
    void apply(Skeleton& skeleton) const;

    // Listeners: every notification, or one type only.
    ListenerId addListener(AnimationListener fn, ListenerOwner owner = nullptr);
    ListenerId addListener(AnimationEventType type, AnimationListener fn,
                           ListenerOwner owner = nullptr);
    void removeListener(ListenerId id);
    void removeListeners(ListenerOwner owner);
    void clearListeners();

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;  // entries waiting for their delay
    };
    struct ListenerRecord {
        ListenerId id = 0;
        int type = -1;                // AnimationEventType, or -1 for all
        AnimationListener fn;
        ListenerOwner owner = nullptr;
        bool removed = false;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::deque<AnimationNotification> pending_;
    std::vector<ListenerRecord> listeners_;
    ListenerId nextListenerId_ = 1;
    bool deferDrain_ = false;         // inside update: notifications wait for its end
    bool draining_ = false;
    std::vector<const EventKey*> eventScratch_;

    Track& trackAt(int track);
    TrackEntryPtr makeEntry(int track, const Animation* animation, bool loop, float mix);
    const Animation* lookup(std::string_view name) const;
    TrackEntryPtr enqueue(int track, TrackEntryPtr entry, float delay);
    void setCurrent(Track& track, TrackEntryPtr entry);
    void advance(TrackEntry& entry, float delta);
    void advanceMixing(TrackEntry& entry, float dt);
    void endChain(TrackEntryPtr from);
    void notify(AnimationEventType type, const TrackEntryPtr& entry, AnimationEvent event = {});
    void drain();
    void deliver(const AnimationNotification& n);
    void applyEntry(Skeleton& skeleton, const TrackEntry& entry) const;
    void applyFrom(Skeleton& skeleton, const TrackEntry& from, float toMix) const;
};

}  // namespace fb
