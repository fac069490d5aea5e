// The crimson duelist: crouches, dashes through the hero with its sabre thrust out (a
// ghost trail behind it), slashes up to a stop; it turns aside half of the blows with its
// buckler (no damage, a spark, the block animation).
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy5 : public EnemyCloseFight {
public:
    std::string aniAtk2 = "attack2";     // the dash (looped while the body flies)
    std::string aniAtk3 = "attack3";     // the slash that stops it
    std::string aniSkill = "skill";      // the block
    const Template* effDef = nullptr;    // spark of a blocked blow, spawned on posEff
    Ref<Object> posEff;                  // where the spark shows (on the buckler)
    float timeMoveAtk = 0.35f;           // seconds the dash lasts
    float offsetMoveAtk = 4;             // its length
    Color ghostTint{1, 0.35f, 0.4f, 1};  // colour of the after-images

    float blockAbove = 0.5f;             // a blow is blocked when a draw in [0, 1) is above this

    void Attack() override;
    // The base's checks first (dead, appearing, hero dead); then half of the blows are blocked.
    void TakeDamage(const DamageAttack& damage) override;
    void onDeactivated() override;

protected:
    void State_Complete(const TrackEntry& entry) override;

private:
    void GhostTrail(bool on);
    void Block(const DamageAttack& damage);
    void EndDash();
    // The end of a dash or a block: trail off, cooldown restarted, idle.
    void Finish();
    // The four flags a hurt or a get-up clears, with the trail.
    void Recover();
};

}  // namespace fb
