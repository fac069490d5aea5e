/*
 * Turns gameplay requests into calls on one camera rig, assigned beforehand or found on creation.
 * Shakes are gated by the last preset and by whether the rig still shakes; an offset move is gated
 * by isMoved, which its completion or ResetOffset clears. Transition durations are read from the
 * rig when first needed and then kept here. Without a rig, a transition exit or a zoom still runs
 * its callback.
 */
#include "core/flow/CameraControl.h"

#include "core/flow/GameManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

void CameraControl::onCreated() {
    Slot::claim(*this);
    if (!mainCamera) mainCamera = Ref<CameraRig>(object().getComponent<CameraRig>());
}

CameraRig* CameraControl::rig() const { return mainCamera.get(); }

bool CameraControl::isShaking() const { return rig() && rig()->isShaking(); }

void CameraControl::SetTarget(Object* target) {
    CameraRig* r = rig();
    if (!r) return;
    r->setTarget(target);
    r->setInfluence({1, 1});
    r->setTargetOffset({0, 0});
    r->resetMovement();
}

void CameraControl::SetBound(float right, float left) {
    if (CameraRig* r = rig()) {
        r->setUseHorizontalBounds(true);
        // The arguments arrive right first, but the rig takes left first: SetBound(30, -5) sets
        // the range -5 to 30.
        r->setHorizontalBounds(left, right);
    }
}

void CameraControl::shake(TypeShake type) {
    typeShake = type;
    if (CameraRig* r = rig()) r->shake(static_cast<int>(type));
}

// A small shake never interrupts another shake, but it works again as soon as the
// running one (of any strength) is over.
void CameraControl::SmallShake() {
    if (isShaking()) return;
    shake(TypeShake::small);
}

void CameraControl::BigShake() {
    // The huge preset is not restarted while it runs; a running small one is stopped first to make
    // way for it.
    if (isShaking() && typeShake == TypeShake::huge) return;
    if (isShaking() && typeShake == TypeShake::small) rig()->stopShake();
    shake(TypeShake::huge);
}

void CameraControl::HugeShake() {
    // This request is not refused while another shake runs: even its own big preset is stopped and
    // started anew.
    if (isShaking() && typeShake != TypeShake::huge) rig()->stopShake();
    shake(TypeShake::big);
}

void CameraControl::StartMoveOffset(float vStart, float vEnd, float duration) {
    CameraRig* r = rig();
    if (isMoved || !r) return;
    isMoved = true;
    r->setOffset({vStart, 0});
    // The tween's callbacks hold a weak reference, so once the rig is destroyed they skip the
    // write.
    Ref<CameraRig> keep(r);
    offsetTween_ = world().tweens()
        .value(object(), vStart, vEnd, duration, [keep](float v) {
            if (keep) keep->setOffset({v, 0});
        })
        .setEase(Ease::Linear)
        .onComplete([this, keep, vEnd] {
            if (keep) keep->setOffset({vEnd, 0});
            isMoved = false;
        });
}

void CameraControl::ResetOffset(float x) {
    // Killed before the offset is set, or the running move could overwrite x on its next step.
    offsetTween_.kill();
    isMoved = false;
    if (CameraRig* r = rig()) r->setOffset({x, 0});
}

void CameraControl::CameraFollow(bool x, bool y) {
    if (CameraRig* r = rig()) r->setFollow(x, y);
}

void CameraControl::SetZoom(bool on) {
    if (CameraRig* r = rig()) r->setSpeedZoom(on);
}

float CameraControl::boundBot() const { return rig() ? rig()->bottom() : 0.0f; }

void CameraControl::setBoundBot(float value) {
    // The rig takes both vertical bounds together, so the current top is passed back unchanged.
    if (CameraRig* r = rig()) r->setVerticalBounds(value, r->top());
}

void CameraControl::takeTransitionTimes() {
    CameraRig* r = rig();
    if (!r) return;
    if (timeEnter_ < 0) timeEnter_ = r->enterDuration();
    if (timeExit_ < 0) timeExit_ = r->exitDuration();
}

float CameraControl::timeEnter() const {
    if (timeEnter_ >= 0) return timeEnter_;
    return rig() ? rig()->enterDuration() : 0.0f;
}

float CameraControl::timeExit() const {
    if (timeExit_ >= 0) return timeExit_;
    return rig() ? rig()->exitDuration() : 0.0f;
}

void CameraControl::setTimeEnter(float seconds) {
    timeEnter_ = seconds;
    // Both durations go to the rig as a pair, so the other one is sent along: with an exit of 0.5,
    // setTimeEnter(1) passes (1, 0.5).
    if (CameraRig* r = rig()) r->setTransitionDurations(seconds, timeExit());
}

void CameraControl::setTimeExit(float seconds) {
    timeExit_ = seconds;
    if (CameraRig* r = rig()) r->setTransitionDurations(timeEnter(), seconds);
}

void CameraControl::TransitionEnter() {
    takeTransitionTimes();
    if (CameraRig* r = rig()) {
        r->enter();
        r->setFollow(true, true);
    }
}

void CameraControl::TransitionExit(std::function<void()> callback) {
    takeTransitionTimes();
    if (CameraRig* r = rig()) {
        r->setFollow(false, false);
        r->exit();
    }
    // Runs at once, not when the exit has played; a caller that must wait has to add its own
    // delay, such as timeExit().
    if (callback) callback();
}

void CameraControl::Zoom(bool isOut, float time) {
    if (CameraRig* r = rig()) r->zoom(isOut ? 1.0f : -1.0f, time);
    if (isOut)
        invoke(time, [] {
            if (GameManager* gm = GameManager::Ins()) gm->gameState = GameState::playing;
        });
}

void CameraControl::Zoom(float value, bool isOut, float time, float time2, std::function<void()> callback) {
    if (CameraRig* r = rig()) r->zoom(isOut ? value : -value, time);
    // time2 counts from this call, not from the end of the zoom: with time 0.5 and time2 2, the
    // callback comes 1.5 after the zoom's time is up.
    if (callback) invoke(time2, std::move(callback));
}

}  // namespace fb
