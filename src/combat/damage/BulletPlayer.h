// Hero projectiles: explode on enemies (once, or piercing on), bounce once off the
// ground, or stick in it; and the hawkeye arrow that leaves a damaging area.
#pragma once
#include "combat/base/BaseCharacterController.h"
#include "core/sound/TypeClip.h"
#include "combat/damage/BulletControl.h"
#include "combat/base/BaseCharacterController.h"

namespace fb {

class Collider;

class BulletPlayer : public BulletControl {
public:
    bool canBound = false;                   // bounces once off the ground, ignores enemies
    const Template* effectCollison = nullptr;// shown where a sticking projectile lands
    const Template* boomb = nullptr;         // explosion (else GameManager's explodePlayer)
    Ref<Object> posBoom;                     // optional spawn point of boomb
    bool canTrigger = false;                 // pierces enemies
    bool isHoldInLand = false;               // sticks in the ground
    bool isShake = false;                    // small shake on the ground
    float posYSpawnEffect = -0.23f;          // height of spawned effects
    bool hasClip = false;                    // whether `clip` plays when sticking
    TypeClip clip = TypeClip::start;
    Ref<BaseCharacterController> characterController;  // the shooting hero

    void onTriggerBegin(Collider& other) override;
    void onActivated() override { SetDissolve(0); }
    void onDeactivated() override;

protected:
    static bool IsEnemyLayer(const Collider& c);
    void Explode(const Collider& enemy);
};

class BulletHawkeye : public BulletPlayer {
public:
    const Template* effectArea = nullptr;    // damaging area left on the first enemy

    void onTriggerBegin(Collider& other) override;

private:
    static Routine RecycleLater(LifeRef<Object> area, float seconds);
};

}  // namespace fb
