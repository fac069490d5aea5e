// Kit 2's own effect components: the guard's projectile eater, the boulder the ground wave
// sets rolling, and the three-phase blast of the combo's heavy steps.
#pragma once
#include <string>

#include "core/layers/LayerNames.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace fb {

// On the guard: an enemy attack that touches it sparks there, and a free enemy projectile
// (tagged "AttackEnemy", no parent: not a hitbox under an enemy) goes back to the pool.
class ProtectPlayer2 : public Component {
public:
    const Template* effect = nullptr;  // spark spawned where an enemy attack touches the guard
    int enemyAttackLayer = kLayerEnemyAttack;  // the layer of enemy attacks

    void onTriggerBegin(Collider& other) override;
};

// An animated effect that rises (aniSkill1), loops (aniSkill2) and ends (aniSkill3), then
// goes back to the pool; Spawn(sign) also carries it distanceMove along x.
class SkillPlayer2 : public Component {
public:
    std::string aniSkill1 = "rise", aniSkill2 = "roll", aniSkill3 = "crumble";
    float timeChangeSkill2 = 1;  // seconds of the first phase
    float timeChangeSkill3 = 1;  // seconds of the loop
    float timeMove = 2;          // seconds of the move
    float distanceMove = 3;      // units of the move
    bool spawnOnActivate = true; // starts itself (sign by its facing) every time it is spawned

    void Spawn(int sign);

    void onActivated() override;
    void onStart() override;
    void onDeactivated() override;

private:
    Routine Sequence();
    SkeletonAnimation* figure();
    Ref<SkeletonAnimation> figure_;
    bool listening_ = false;
};

// An animated effect that plays ani1, then ani2 and, timeWait seconds later, ani3, then
// goes back to the pool. Play(angle) turns it about the vertical axis first.
class Player2EffetSkill5 : public Component {
public:
    std::string ani1 = "burst", ani2 = "smoke", ani3 = "fade";
    float timeWait = 2;           // seconds between ani2 and ani3
    bool playOnActivate = true;   // plays itself, turned as spawned, every time it is spawned

    void Play(float angle);

    void onActivated() override;
    void onStart() override;
    void onDeactivated() override;

private:
    SkeletonAnimation* figure();
    Ref<SkeletonAnimation> figure_;
    bool listening_ = false;
    DelayedCall third_;
};

}  // namespace fb
