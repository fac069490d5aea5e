// The ravager: claw swipes in reach and, from a few steps away, a leap onto the hero that
// lands with a slam raising two stone spikes (EffectEnemy8). Nothing staggers it in the air.
#pragma once
#include "enemies/variants/EnemySkillFight.h"

namespace fb {

class Enemy8 : public EnemySkillFight {
public:
    std::string aniSkill = "skill1";       // crouch and leap (its `move` starts the flight)
    std::string aniSkill2 = "skill2";      // the landing slam (its `atk` raises the spikes)
    float timeJump = 0.26f;                // seconds in the air
    float landShort = 1.3f;                // it lands this far short of the hero
    const Template* effectLanding = nullptr;  // the spikes (an EffectEnemy8)

    void Attack() override;

protected:
    void StartSkill() override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void Leap();
};

}  // namespace fb
