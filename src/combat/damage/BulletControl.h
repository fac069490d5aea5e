// The base of tweened projectiles: they move in relative tween steps and, after each
// step, either go on or go back to the pool. Bound checks compare the projectile with
// the main camera (the world origin when there is none).
#pragma once
#include <functional>

#include "platform/base/Math.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Tween.h"
#include "platform/scene/World.h"

namespace fb {

class BulletControl : public Component {
public:
    // ---- Run-time state
    float angle = 0;           // angle of the current angled flight, degrees
    Vec2 dirTemp;              // mirror of the angled direction (dx × sign, -dy): the way after a bounce
    bool isGrounded = false;   // has bounced off the ground once
    bool isTrigger = false;    // has struck its first enemy
    // ---- Template values
    float timeMove = 1.0f;     // seconds of one step
    Ease moveType = Ease::Linear;
    float distance = 3.0f;     // length of one horizontal step
    bool canDestroy = false;   // on landing, fade out and recycle (else it stays)
    float timeDestroy = 2.0f;  // wait before the fade-out
    bool useDissolve = false;  // has a disintegration effect (fades the figure out)
    float dissolve = 0;        // 0..1 amount of that effect

    // One step by `dir`, then back to the pool.
    void Move(Vec2 dir);
    // Steps by `dir` over `time` while within `maxDistane` of the camera vertically.
    void Move(Vec2 dir, float time, float maxDistane);
    // Steps of ±distance in x while within `maxDistane` of the camera horizontally.
    void MoveX(float sign, float maxDistane);
    // Steps along `angle` (x mirrored by sign) while within 6 of the camera vertically.
    virtual void Move(float sign, float angle);
    virtual void Move(float sign, float angle, float timeMove1, bool usingTime);
    // One step of `distance` along `angle`, then `callback`; without one, back to the pool.
    virtual void Move(float sign, float angle, float distance, std::function<void()> callback);
    // Endless steps of `distance` along `angle`.
    virtual void MoveAngle(float sign, float angle, float distance);
    virtual void Recycle();

    void onTriggerBegin(Collider& other) override;

protected:
    // Camera-relative distances after a step.
    Vec2 cameraGap() const;
    TweenHandle Step(Vec2 delta, float seconds, std::function<void()> after);
    void StopTween();
    void SetAngled(float sign, float angle);
    static Vec2 Direction(float sign, float angle);
    Routine EffectFadeDestroy();
    void SetDissolve(float amount);
    SkeletonAnimation* figure();

private:
    void StepAngled(float sign, float angle);
    void StepDir(Vec2 dir, float time, float maxDistane);
    void StepX(float sign, float maxDistane);
    void StepAngle(Vec2 delta);
    Ref<SkeletonAnimation> figure_;
};

}  // namespace fb
