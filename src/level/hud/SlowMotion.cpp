/*
 * Keeps slow motion and pausing as two separate flags and derives the time scale from both, so
 * either can start or end while the other holds.
 */
#include "level/hud/SlowMotion.h"

#include "platform/scene/World.h"

namespace fb {

void SlowMotion::DoSlowmotion(float d, std::function<void()> callback) {
    duration = d;
    callback_ = std::move(callback);
    showing_ = true;
    timer = 0;
    if (!paused_) world().time().setTimeScale(kSlowScale);
}

void SlowMotion::PauseGame() {
    paused_ = true;
    world().time().setTimeScale(0);
}

void SlowMotion::ResumeGame() {
    paused_ = false;
    Time& t = world().time();
    t.setTimeScale(showing_ ? kSlowScale : 1.0f);
    t.setFixedDeltaTime(kBaseFixedStep * t.timeScale);
}

void SlowMotion::Cancel() {
    showing_ = false;
    callback_ = {};
    Time& t = world().time();
    if (!paused_) t.setTimeScale(1.0f);
    t.setFixedDeltaTime(kBaseFixedStep);
}

void SlowMotion::onLateUpdate() {
    if (!showing_) return;
    Time& t = world().time();
    // While paused the scale is 0: keep the step of the slowed game instead of 0.
    if (t.timeScale > 0) t.setFixedDeltaTime(kBaseFixedStep * t.timeScale);
    // Scaled time is multiplied back up: a 0.02 s frame at scale 0.2 adds 5 × 0.004 = 0.02. At
    // scale 0 nothing is added.
    timer += 5.0f * t.deltaTime;
    if (timer < duration) return;
    showing_ = false;
    if (!paused_) t.setTimeScale(1.0f);
    t.setFixedDeltaTime(kBaseFixedStep);
    // The callback is moved out and the field cleared before the call, so a callback that starts
    // slow motion again keeps its new one.
    std::function<void()> done = std::move(callback_);
    callback_ = {};
    if (done) done();
}

}  // namespace fb
