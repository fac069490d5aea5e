// Enemy and boss projectiles: gone on the hero, frozen and blinking out on the ground,
// swallowed by layer 20; optionally leave an impact effect and shake the camera.
#pragma once
#include "combat/damage/BulletControl.h"
#include "core/sound/TypeClip.h"

namespace fb {

class Collider;
class Rigidbody2D;

class BulletEnemy : public BulletControl {
public:

    bool usingEffect = false;               // spawn `effect` on recycling
    const Template* effect = nullptr;       // impact effect with a damage controller
    TypeClip typeClip = TypeClip::enemyHit; // played on impact
    bool playClip = false;                  // whether typeClip plays at all
    bool isShake = false;                   // small camera shake on recycling

    void Recycle() override;
    void onTriggerBegin(Collider& other) override;
    void onDeactivated() override;

private:
    Routine LandingBlink();
    void PlayImpact();
    Rigidbody2D* body();
    Collider* collider();
    Ref<Rigidbody2D> body_;
    Ref<Collider> collider_;
};

}  // namespace fb
