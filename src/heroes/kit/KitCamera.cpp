/*
 * Changes the shared camera on behalf of one kit and keeps enough state to reverse it. savedFov_
 * holds the view from before the first zoom and doubles as the sign that a zoom is on;
 * offsetMoved_ does the same for the offset. Delayed calls run through the owner component, and
 * the rig is looked up again when they fire.
 */
#include "heroes/kit/KitCamera.h"

#include "core/flow/CameraControl.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

CameraRig* KitCamera::rig() const { return findMainCamera(owner_.world()); }

void KitCamera::DoShake(Shake strength) {
    if (CameraControl* c = CameraControl::Ins()) {
        if (strength == Shake::small) c->SmallShake();
        else if (strength == Shake::big) c->BigShake();
        else c->HugeShake();
        return;
    }
    // The rig's presets: 0 small, 1 big, 2 huge.
    if (CameraRig* r = rig()) r->shake(strength == Shake::small ? 0 : strength == Shake::big ? 1 : 2);
}

void KitCamera::Zoom(float from, float to, float time, float hold, float backTime) {
    CameraRig* r = rig();
    if (!r) return;
    // Pending calls from an earlier zoom would otherwise pull the view back, or clear savedFov_,
    // in the middle of this one.
    zoomBack_.cancel();
    zoomDone_.cancel();
    owner_.world().tweens().kill(r->fovKey());
    // Saved once per chain: after 43 to 40 and then 40 to 45, Restore still returns to 43.
    if (!savedFov_) savedFov_ = r->fieldOfView();
    r->setFieldOfView(from);
    // The rig takes a difference, so 43 to 40 passes -3.
    r->zoom(to - from, time);
    if (hold < 0) return;
    // With time 1 and hold 1 the return starts after 2 seconds. It goes to this call's from value,
    // not to savedFov_.
    zoomBack_ = owner_.invoke(time + hold, [this, from, backTime] {
        if (CameraRig* c = rig()) c->zoom(from - c->fieldOfView(), backTime);
        zoomDone_ = owner_.invoke(backTime, [this] { savedFov_.reset(); });
    });
}

void KitCamera::ZoomBack(float delay, float time) {
    if (!savedFov_) return;
    zoomBack_.cancel();
    zoomDone_.cancel();
    zoomBack_ = owner_.invoke(delay, [this, time] {
        CameraRig* c = rig();
        if (!c || !savedFov_) return;
        owner_.world().tweens().kill(c->fovKey());
        c->zoom(*savedFov_ - c->fieldOfView(), time);
        // savedFov_ is kept until the return has finished, so a Restore during it can still jump
        // to the right value.
        zoomDone_ = owner_.invoke(time, [this] { savedFov_.reset(); });
    });
}

void KitCamera::MoveOffset(float from, float to, float time) {
    // A move back to 0, such as 4 to 0, still counts as moved until Restore clears the flag.
    offsetMoved_ = from != 0 || to != 0;
    if (CameraControl* c = CameraControl::Ins()) {
        c->StartMoveOffset(from, to, time);
        return;
    }
    CameraRig* r = rig();
    if (!r) return;
    offsetTween_.kill();
    r->setOffsetX(from);
    // The tween holds a Ref and tests it at each step, in case the rig goes away before the move
    // ends.
    Ref<CameraRig> keep(r);
    offsetTween_ = owner_.world()
                       .tweens()
                       .value(r->object(), from, to, time, [keep](float v) {
                           if (keep) keep->setOffsetX(v);
                       })
                       .setEase(Ease::Linear);
}

void KitCamera::Restore() {
    zoomBack_.cancel();
    zoomDone_.cancel();
    if (savedFov_) {
        if (CameraRig* r = rig()) {
            // The running tween has to die first, or it would overwrite the restored value on its
            // next step.
            owner_.world().tweens().kill(r->fovKey());
            r->setFieldOfView(*savedFov_);
        }
        savedFov_.reset();
    }
    if (offsetMoved_) {
        offsetTween_.kill();
        if (CameraControl* c = CameraControl::Ins()) c->ResetOffset(0);
        else if (CameraRig* r = rig()) r->setOffsetX(0);
        offsetMoved_ = false;
    }
}

}  // namespace fb
