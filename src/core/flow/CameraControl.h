// The level's camera wrapper over the camera rig: the hero as the one target, the arena's
// horizontal bounds, the three shake strengths, timed offset moves and zooms.
#pragma once
#include <functional>

#include "platform/camera/CameraRig.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

// The hero kits shake and move it through KitCamera (heroes/kit).
class CameraControl : public Component {
public:
    // Preset index of the rig's shakes (the names are the game's own).
    enum class TypeShake : int { small = 0, huge = 1, big = 2 };

    static CameraControl* Ins() { return Slot::get(); }

    Ref<CameraRig> mainCamera;           // the rig on this object (found when empty)
    TypeShake typeShake = TypeShake::small;  // preset of the last shake
    bool isMoved = false;                // an offset move runs

    bool isShaking() const;

    void SetTarget(Object* target);
    void SetBound(float right, float left);
    void SmallShake();
    void BigShake();
    void HugeShake();
    // Moves the horizontal view offset linearly from start to end (ignored while one runs).
    void StartMoveOffset(float vStart, float vEnd, float duration);
    // Stops a running offset move and puts the offset at x.
    void ResetOffset(float x);
    void CameraFollow(bool x, bool y);
    void TransitionEnter();
    void TransitionExit(std::function<void()> callback = {});
    // By one unit of field of view in or out; a zoom out returns the play state to playing.
    void Zoom(bool isOut, float time);
    void Zoom(float value, bool isOut, float time, float time2, std::function<void()> callback);

    // Switches the rig's speed-based zoom (the view widens while the hero runs).
    void SetZoom(bool on);
    // The bottom bound (setting it turns the rig's vertical bounds on).
    float boundBot() const;
    void setBoundBot(float value);
    // The rig's enter and exit transition durations, taken from the rig the first time the
    // transitions are used; setting one sets the rig's.
    float timeEnter() const;
    float timeExit() const;
    void setTimeEnter(float seconds);
    void setTimeExit(float seconds);

    float top() const { return rig()->top(); }
    float bot() const { return rig()->bottom(); }
    float left() const { return rig()->left(); }
    float right() const { return rig()->right(); }

    CameraRig* rig() const;
    void onCreated() override;

private:
    using Slot = SceneSlot<CameraControl, SlotRule::newest>;
    void shake(TypeShake type);
    void takeTransitionTimes();

    float timeEnter_ = -1, timeExit_ = -1;  // below 0: not taken from the rig yet

    TweenHandle offsetTween_;  // the running offset move
};

}  // namespace fb
