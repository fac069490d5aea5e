// The cinder imp: keeps the hero at a distance (it steps back when the hero comes close),
// jabs with its trident in reach and, from a few steps away, hurls a fireball that turns
// after the hero (a FollowTarget2D aimed at the hero's health-bar point).
#pragma once
#include "enemies/variants/EnemySkillFight.h"

namespace fb {

class Enemy11 : public EnemySkillFight {
public:
    std::string aniSkill = "skill";     // the throw
    const Template* objSkill = nullptr; // the fireball
    Ref<Object> posSkill;               // where the fireball leaves its hand

    void Attack() override;

protected:
    void StartSkill() override;
    bool InReach(float d) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void Throw();
};

}  // namespace fb
