/*
 * Each late update moves followed_ toward the target, clamps it to the bounds, adds the offset and
 * clamps again, then adds the shake and writes the result to the object's transform. followed_
 * carries over between frames without offset or shake, so neither builds up. The clamp range comes
 * from state(), so zooms and the view scale change it too. Fades run last, on unscaled time.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

void CameraRig::onActivated() {
    followed_ = position_ = transform().position();
}

// ---------------------------------------------------------------- following

Vec2 CameraRig::goal() const {
    Object* t = target_.get();
    return t ? t->transform().position() + targetOffset_ : followed_;
}

// With a null target resetMovement() returns at once, so the camera stays where it is: goal() then
// gives followed_ itself.
void CameraRig::setTarget(Object* target) {
    target_ = Ref<Object>(target);
    resetMovement();
}

void CameraRig::resetMovement() {
    if (!target_) return;
    Vec2 g = goal();
    if (followX_) followed_.x = g.x;
    if (followY_) followed_.y = g.y;
    followed_ = bounded(followed_);
    position_ = bounded(followed_ + offset_);
    transform().setPosition(position_);
}

void CameraRig::setHorizontalBounds(float left, float right) {
    left_ = left;
    right_ = right;
    useHorizontal_ = true;
}

void CameraRig::setVerticalBounds(float bottom, float top) {
    bottom_ = bottom;
    top_ = top;
    useVertical_ = true;
}

// Example: bounds 0 to 40, half width 12 and a right inset of 0.3 give a rightmost centre of 40 -
// 12 * 0.4 = 35.2; the screen then ends at 47.2, with the bound 7.2 (30% of 24) inside it.
Vec2 CameraRig::bounded(Vec2 c) const {
    CameraState s = state();
    // The centre's range: each bound meets the screen its inset in from that edge.
    auto fit = [](float v, float lo, float hi, float half, float insetLo, float insetHi) {
        const float from = lo + half * (1.0f - 2.0f * insetLo), to = hi - half * (1.0f - 2.0f * insetHi);
        // Bounds 0 to 20 with half width 12 and no insets give 12 and 8, a reversed range, so the
        // centre rests at 10.
        if (to <= from) return (from + to) * 0.5f;
        return clamp(v, from, to);
    };
    if (useHorizontal_) c.x = fit(c.x, left_, right_, s.halfWidth(), insets_.left, insets_.right);
    if (useVertical_) c.y = fit(c.y, bottom_, top_, s.halfHeight, insets_.bottom, insets_.top);
    return c;
}

void CameraRig::onLateUpdate() {
    const Time& time = world().time();
    if (target_) {
        Vec2 g = goal();
        // Runs before the clamps because speedExtra_ widens the view they measure.
        runSpeedZoom(g, time.deltaTime);
        if (followX_) followed_.x += (g.x - followed_.x) * influence_.x;
        if (followY_) followed_.y += (g.y - followed_.y) * influence_.y;
    }
    followed_ = bounded(followed_);
    Vec2 wobble = shake_.update(time.deltaTime);
    // The wobble comes after the clamp, so a shake can show a little past the bounds instead of
    // being flattened against them.
    position_ = bounded(followed_ + offset_) + wobble;
    transform().setPosition(position_);
    runFade(time.unscaledDeltaTime);
}

// ---------------------------------------------------------------- shake and zoom

void CameraRig::runSpeedZoom(Vec2 g, float dt) {
    float wanted = 0.0f;
    // At dt 0 the speed is not computed (no division by zero) and the ease factor below is 0, so
    // the extra holds. A target at 8 units per second wants 2 degrees; from 12 up it wants 3.
    if (speedZoom_ && hasLastGoal_ && dt > 0)
        wanted = std::min((g - lastGoal_).length() / dt * kSpeedZoomPerUnit, kSpeedZoomMax);
    speedExtra_ += (wanted - speedExtra_) * std::min(kSpeedZoomEase * dt, 1.0f);
    lastGoal_ = g;
    hasLastGoal_ = true;
}

void CameraRig::shake(int preset, std::function<void()> onComplete) {
    auto& presets = shakePresets();
    if (preset < 0 || preset >= static_cast<int>(presets.size())) return;
    shake_.start(presets[preset], std::move(onComplete));
}

TweenHandle CameraRig::zoom(float delta, float duration, std::function<void()> onComplete) {
    TweenHandle h = world().tweens().floatTo(
        object(), &fov_, [this] { return fov_; }, [this](float v) { fov_ = v; }, fov_ + delta, duration);
    h.setEase(Ease::InOut);
    if (onComplete) h.onComplete(std::move(onComplete));
    return h;
}

// ---------------------------------------------------------------- fades

void CameraRig::enter(std::function<void()> onComplete) {
    fadeFrom_ = 1.0f;
    fadeTo_ = 0.0f;
    fadeDuration_ = enterDuration_;
    fadeTime_ = 0.0f;
    fading_ = true;
    cover_ = 1.0f;
    fadeDone_ = std::move(onComplete);
}

void CameraRig::exit(std::function<void()> onComplete) {
    // Starts from the present cover, so leaving during an enter fade does not jump.
    fadeFrom_ = cover_;
    fadeTo_ = 1.0f;
    fadeDuration_ = exitDuration_;
    fadeTime_ = 0.0f;
    fading_ = true;
    fadeDone_ = std::move(onComplete);
}

void CameraRig::runFade(float dt) {
    if (!fading_) return;
    fadeTime_ += dt;
    float t = fadeDuration_ > 0.0f ? clamp01(fadeTime_ / fadeDuration_) : 1.0f;
    cover_ = lerp(fadeFrom_, fadeTo_, applyEase(Ease::InOut, t));
    if (t < 1.0f) return;
    fading_ = false;
    // The callback is moved out and fading_ cleared first, so that it can start the next fade
    // itself.
    auto fn = std::move(fadeDone_);
    fadeDone_ = nullptr;
    if (fn) fn();
}

}  // namespace fb
