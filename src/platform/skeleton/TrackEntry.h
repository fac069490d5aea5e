// One animation playing (or queued) on a track of an AnimationState.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Animation.h"

namespace fb {

class TrackEntry {
public:
    float timeScale = 1.0f;           // this entry's speed, times the state's
    float alpha = 1.0f;               // how strongly this entry poses the skeleton

    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    bool isEmpty() const { return empty_; }  // an empty animation (fades a track out)
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return animation_->duration; }
    // Seconds since the entry became current (negative while a delay runs on an empty track).
    float trackTime() const { return trackTime_; }
    // Time inside the animation: wraps when looping, holds the last frame when not.
    float animationTime() const;
    // A looping entry completes at every cycle end; true once the first cycle is done.
    bool isComplete() const { return trackTime_ >= animation_->duration; }
    float delay() const { return delay_; }
    float mixDuration() const { return mixDuration_; }
    float mixTime() const { return mixTime_; }
    // 0..1 progress of the crossfade from the previous entry (1 when not mixing).
    float mixAlpha() const;
    const TrackEntry* mixingFrom() const { return mixingFrom_.get(); }

private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    bool empty_ = false;
    int track_ = 0;
    bool loop_ = false;
    float trackTime_ = 0.0f;
    float delay_ = 0.0f;              // queued: starts when the previous entry's trackTime reaches it
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    bool fresh_ = true;               // not advanced yet: events at time 0 are still due
    bool completed_ = false;          // a non-looping entry sent its complete
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::vector<bool> hold_;          // per blended timeline: the next entry drives it too
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace fb
