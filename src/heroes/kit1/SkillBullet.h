// A hero skill projectile: it flies in relative tween steps, explodes on its first
// enemy (and is recycled unless it pierces), is recycled by the ground, and goes back to
// the pool after the last step of its flight. Its damage is its DamageController's: the
// shooter sets the owner right after spawning.
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace fb {

struct Template;

class SkillBullet : public Component {
public:
    // ---- Template values
    float timeMove = 1.0f;            // seconds of one tween step
    Ease moveType = Ease::Linear;     // ease of every step
    float distance = 3.0f;            // length of one straight step
    bool canTrigger = false;          // pierces: flies on after its first enemy
    const Template* boomb = nullptr;  // explosion spawned on the first enemy
    float posYSpawnEffect = -0.23f;   // height of the explosion

    // Straight flight: steps of `distance` (x mirrored by sign) while the projectile stays
    // within `maxDistance` of the camera horizontally, then back to the pool.
    void MoveX(int sign, float maxDistance);
    // One step along the angle (degrees, x mirrored by sign) for `length` units, then back
    // to the pool.
    void Move(int sign, float angle, float length);
    void Recycle();

    bool isTrigger() const { return isTrigger_; }  // has struck its first enemy
    Vec2 dirTemp() const { return dirTemp_; }      // mirrored direction of the angled flight

    void onTriggerBegin(Collider& other) override;
    void onDeactivated() override;

private:
    void stepX(int sign, float maxDistance);
    Vec2 cameraPosition() const;

    bool isTrigger_ = false;
    Vec2 dirTemp_;
};

}  // namespace fb
