/*
 * Flies projectiles by chained tweens: a Move variant starts one relative step through Step, and
 * that step's completion callback either starts the next step, runs the caller's callback or ends
 * the shot in Recycle. Angled flights first pass through SetAngled, which also stores the
 * direction used after a bounce. Bounds are tested only between steps, so a shot can pass its
 * limit before it ends. Recycle restores opacity and flags for the next pooled use.
 */
#include "combat/damage/BulletControl.h"

#include <cmath>

#include "core/flow/Config.h"
#include "platform/physics/Collider.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/MainCamera.h"

namespace fb {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}

SkeletonAnimation* BulletControl::figure() {
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

Vec2 BulletControl::cameraGap() const {
    CameraRig* cam = findMainCamera(world());
    Vec2 c = cam ? cam->position() : Vec2{};
    Vec2 p = transform().position();
    return {std::fabs(p.x - c.x), std::fabs(p.y - c.y)};
}

Vec2 BulletControl::Direction(float sign, float a) { return {std::cos(a * kDeg) * sign, std::sin(a * kDeg)}; }

// Only the vertical part is negated: sign -1 with angle -30 flies along about (-0.87, -0.5), and
// dirTemp becomes (-0.87, 0.5).
void BulletControl::SetAngled(float sign, float a) {
    angle = a;
    Vec2 d = Direction(1, a);
    dirTemp = {d.x * sign, -d.y};
}

TweenHandle BulletControl::Step(Vec2 delta, float seconds, std::function<void()> after) {
    return world().tweens().move(transform(), delta, seconds).setRelative().setEase(moveType).onComplete(std::move(after));
}

void BulletControl::StopTween() { world().tweens().kill(&transform()); }

// ---------------------------------------------------------------- movement operations

void BulletControl::Move(Vec2 dir) {
    Step(dir, timeMove, [this] { Recycle(); });
}

void BulletControl::Move(Vec2 dir, float time, float maxDistane) { StepDir(dir, time, maxDistane); }

void BulletControl::StepDir(Vec2 dir, float time, float maxDistane) {
    Step(dir, time, [this, dir, time, maxDistane] {
        if (cameraGap().y <= maxDistane) StepDir(dir, time, maxDistane);
        else Recycle();
    });
}

void BulletControl::MoveX(float sign, float maxDistane) { StepX(sign, maxDistane); }

void BulletControl::StepX(float sign, float maxDistane) {
    // With distance 3, a limit of 10 and a still camera level with the start, the checks at 3, 6
    // and 9 go on and the one at 12 recycles.
    Step({sign * distance, 0}, timeMove, [this, sign, maxDistane] {
        if (cameraGap().x <= maxDistane) StepX(sign, maxDistane);
        else Recycle();
    });
}

void BulletControl::Move(float sign, float a) {
    SetAngled(sign, a);
    StepAngled(sign, a);
}

void BulletControl::StepAngled(float sign, float a) {
    Step(Direction(sign, a), timeMove, [this, sign, a] {
        if (cameraGap().y <= 6.0f) StepAngled(sign, a);
        else Recycle();
    });
}

void BulletControl::Move(float sign, float a, float timeMove1, bool usingTime) {
    // Overwrites the field itself, so later moves keep this duration too.
    if (usingTime) timeMove = timeMove1;
    Move(sign, a);
}

void BulletControl::Move(float sign, float a, float dist, std::function<void()> callback) {
    SetAngled(sign, a);
    // Without a callback nothing else would end a shot that missed: it goes back to the pool.
    Step(Direction(sign, a) * dist, timeMove, [this, callback = std::move(callback)] {
        if (callback) callback();
        else Recycle();
    });
}

void BulletControl::MoveAngle(float sign, float a, float dist) {
    SetAngled(sign, a);
    StepAngle(Direction(sign, a) * dist);
}

// No bound check here: the flight lasts until something else stops the tween, such as a Recycle
// after a collision.
void BulletControl::StepAngle(Vec2 delta) {
    Step(delta, timeMove, [this, delta] { StepAngle(delta); });
}

// ---------------------------------------------------------------- ending

void BulletControl::Recycle() {
    SetDissolve(0);
    // A step left running would go on moving the object and call back into it after its return.
    StopTween();
    isGrounded = false;
    world().pool().recycle(object());
    isTrigger = false;
}

void BulletControl::onTriggerBegin(Collider& other) {
    if (other.object().compareTag(Config::TAG_LAND)) world().pool().recycle(object());
}

void BulletControl::SetDissolve(float amount) {
    // The amount is kept even without useDissolve; with it, 0.3 gives an alpha of 0.7.
    dissolve = amount;
    if (!useDissolve) return;
    if (SkeletonAnimation* f = figure(); f && f->skeleton()) f->skeleton()->color.a = 1.0f - clamp01(amount);
}

Routine BulletControl::EffectFadeDestroy() {
    co_await WaitSeconds{timeDestroy};
    if (!useDissolve) {
        Recycle();
        co_return;
    }
    // About ten steps of 0.1, one per 0.03 s, fade the figure in roughly 0.3 s; the clamp in
    // SetDissolve absorbs any rounding past 1.
    float amount = 0;
    while (amount < 1.0f) {
        amount += 0.1f;
        SetDissolve(amount);
        co_await WaitSeconds{0.03f};
    }
    Recycle();
}

}  // namespace fb
