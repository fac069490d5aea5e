// A kit's hold on the camera: shakes, timed zooms of the field of view and offset moves,
// through the level's CameraControl when there is one (the main camera rig otherwise).
// It remembers what it changed, so Restore() puts the view back: every kit calls it when
// a skill is cut short, and when the hero is deactivated or activated.
//
//   camera.Zoom(43, 40, 1.0f, 1.0f, 0.5f);   // 43 → 40 over 1 s, back over 0.5 s a second later
//   camera.Zoom(43, 45, 1.0f);               // 43 → 45 over 1 s, and it stays
//   camera.ZoomBack(1.0f, 0.5f);             // a second later back to 43 over 0.5 s
//   camera.MoveOffset(0, 4, 0.3f);           // view ahead of the hero
//   camera.Restore();                        // fov and offset as they were
#pragma once
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"

namespace fb {

class CameraRig;

class KitCamera {
public:
    enum class Shake { small, big, huge };

    explicit KitCamera(Component& owner) : owner_(owner) {}

    void DoShake(Shake strength);
    // Field of view from `from` to `to` over `time`; when `hold` >= 0, back to `from`
    // over `backTime` after a further `hold` seconds.
    void Zoom(float from, float to, float time, float hold = -1, float backTime = 0);
    // After `delay` seconds, the field of view back to what it was before this kit's zoom
    // over `time` (nothing when no zoom of this kit is on).
    void ZoomBack(float delay, float time);
    // Horizontal view offset from `from` to `to` over `time`.
    void MoveOffset(float from, float to, float time);
    // Undoes a running or finished zoom and offset move of this kit.
    void Restore();

    bool zoomed() const { return savedFov_.has_value(); }
    bool offsetMoved() const { return offsetMoved_; }

private:
    CameraRig* rig() const;

    Component& owner_;
    std::optional<float> savedFov_;  // the field of view before this kit's zoom
    bool offsetMoved_ = false;       // an offset move of this kit is on
    DelayedCall zoomBack_, zoomDone_;
    TweenHandle offsetTween_;        // the offset move without a CameraControl
};

}  // namespace fb
