// The 2D camera rig: follows one target inside optional bounds, shakes by preset, zooms
// by field of view and plays enter and exit fades. It moves its own object to where the
// camera looks and gives the renderer a CameraState.
//
//   auto& rig = cameraObject.addComponent<CameraRig>();
//   rig.setTarget(hero.findDescendant("posFollow"));   // snaps there
//   rig.setHorizontalBounds(arenaLeft, arenaRight);
//   rig.shake(1, [&] { shaking = false; });
//   rig.zoom(-3.0f, 1.0f);                                   // fov 43 → 40 over 1 s
//
// It updates in the late update, after everything that moves the target, in game time
// (shakes, zoom and following freeze with the time scale at 0; fades run in real time).
#pragma once
#include <functional>

#include "platform/base/Math.h"
#include "platform/camera/CameraShake.h"
#include "platform/camera/CameraState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tween.h"

namespace fb {

class Object;

class CameraRig : public Component {
public:
    // ---- Following
    // The only target (null: stop following anything). The camera jumps to it at once.
    void setTarget(Object* target);
    Object* target() const { return target_.get(); }
    // Added to the target's position; (0, -1) keeps the hero a little above the middle.
    Vec2 targetOffset() const { return targetOffset_; }
    void setTargetOffset(Vec2 o) { targetOffset_ = o; }
    // Share of the gap to the target closed each frame, per axis (1: locked on).
    Vec2 influence() const { return influence_; }
    void setInfluence(Vec2 i) { influence_ = {clamp01(i.x), clamp01(i.y)}; }
    void setFollow(bool x, bool y) { followX_ = x, followY_ = y; }
    bool followsX() const { return followX_; }
    bool followsY() const { return followY_; }
    // An offset on top of the followed point (skills push the view ahead of the hero).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    void setOffsetX(float x) { offset_.x = x; }
    // Puts the camera on its target now, without easing.
    void resetMovement();

    // ---- Bounds: the visible edges stay inside them (a span narrower than the view
    // centres it). Insets move the edges that meet the bounds into the screen, as shares
    // of its width (left, right) or height (bottom, top): with a right inset of 0.3 the
    // right bound may show up to 30% of the width from the screen's right edge.
    void setHorizontalBounds(float left, float right);
    void setVerticalBounds(float bottom, float top);
    void setInsets(float left, float right, float bottom, float top) { insets_ = {left, right, bottom, top}; }
    void setUseHorizontalBounds(bool on) { useHorizontal_ = on; }
    void setUseVerticalBounds(bool on) { useVertical_ = on; }
    bool usesHorizontalBounds() const { return useHorizontal_; }
    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }

    // ---- Shakes by preset index (0 small, 1 big, 2 huge; see shakePresets()).
    void shake(int preset, std::function<void()> onComplete = {});
    void stopShake() { shake_.stop(); }
    bool isShaking() const { return shake_.running(); }

    // ---- Zoom
    // Scales the height shown at every field of view (0.5: twice as close); zooms by
    // field of view keep working on top of it.
    void setViewScale(float scale) { viewScale_ = scale > 0.0f ? scale : 1.0f; }
    float viewScale() const { return viewScale_; }
    float fieldOfView() const { return fov_; }
    void setFieldOfView(float fov) { fov_ = fov; }
    // Changes the field of view by `delta` degrees over `duration` seconds, easing in
    // and out. Tweens of the field of view share the key fovKey() (kill them with it).
    TweenHandle zoom(float delta, float duration, std::function<void()> onComplete = {});
    const void* fovKey() const { return &fov_; }
    // Speed-based zoom: while on, the view widens with the followed target's speed, by
    // kSpeedZoomPerUnit degrees per unit per second up to kSpeedZoomMax, easing back.
    static constexpr float kSpeedZoomPerUnit = 0.25f, kSpeedZoomMax = 3.0f, kSpeedZoomEase = 2.0f;
    void setSpeedZoom(bool on) { speedZoom_ = on; }
    bool speedZoom() const { return speedZoom_; }
    // Degrees the speed-based zoom adds to the field of view now.
    float speedZoomExtra() const { return speedExtra_; }

    // ---- Fades: `cover` goes from 1 to 0 on enter and from 0 to 1 on exit.
    void enter(std::function<void()> onComplete = {});
    void exit(std::function<void()> onComplete = {});
    float cover() const { return cover_; }
    float enterDuration() const { return enterDuration_; }
    float exitDuration() const { return exitDuration_; }
    void setTransitionDurations(float enter, float exit) { enterDuration_ = enter, exitDuration_ = exit; }

    // ---- Output
    float aspect() const { return aspect_; }
    void setAspect(float a) { aspect_ = a > 0.0f ? a : kDefaultAspect; }
    CameraState state() const { return {position_, halfHeightForFov(fov_ + speedExtra_) * viewScale_, aspect_}; }
    // Where the camera looks, shake included.
    Vec2 position() const { return position_; }
    Vec2 topRightCorner() const { return state().topRight(); }

    void onActivated() override;
    void onLateUpdate() override;

private:
    Vec2 goal() const;
    Vec2 bounded(Vec2 centre) const;
    void runFade(float dt);
    void runSpeedZoom(Vec2 goal, float dt);

    Ref<Object> target_;
    Vec2 targetOffset_{0.0f, -1.0f};
    Vec2 influence_{1.0f, 1.0f};
    bool followX_ = true;
    bool followY_ = true;
    Vec2 offset_;
    Vec2 followed_;  // the point being followed, before offset and shake
    Vec2 position_;  // the final view centre

    bool useHorizontal_ = false;
    bool useVertical_ = false;
    float left_ = 0.0f, right_ = 0.0f, bottom_ = 0.0f, top_ = 0.0f;
    struct Insets {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    } insets_;
    float viewScale_ = 1.0f;
    bool speedZoom_ = false;
    float speedExtra_ = 0.0f;  // degrees added by the speed-based zoom
    Vec2 lastGoal_;            // the target's point last frame (for its speed)
    bool hasLastGoal_ = false;

    CameraShake shake_;
    float fov_ = kDefaultFieldOfView;
    float aspect_ = kDefaultAspect;

    float cover_ = 0.0f;
    float fadeFrom_ = 0.0f, fadeTo_ = 0.0f;  // the running fade
    float fadeTime_ = 0.0f, fadeDuration_ = 0.0f;
    bool fading_ = false;
    std::function<void()> fadeDone_;
    float enterDuration_ = 0.5f;
    float exitDuration_ = 0.5f;
};

}  // namespace fb
