// The frost troll: an overhead smash and a backhand sweep on cooldowns of their own (the
// smash whenever it is ready, else the sweep), and from a few steps away a stamp that
// raises an ice pillar under the hero (Enemy12Skill) on the troll's own ground.
#pragma once
#include "enemies/variants/EnemySkillFight.h"

namespace fb {

class Enemy12 : public EnemySkillFight {
public:
    std::string aniAtk2 = "attack2";      // the sweep
    std::string aniSkill11 = "skill1";    // raises the club
    std::string aniSkill12 = "skill2";    // the stamp (the pillar rises as it starts)
    std::string aniSkill13 = "skill3";    // back on guard
    const Template* objSkill = nullptr;   // the pillar (an Enemy12Skill)
    float skillHeight = 0;                // the pillar's foot over the troll's feet
    float timerAttack2 = 0;               // game time of the last sweep

    void Attack() override;

protected:
    void StartSkill() override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void RaisePillar();
};

}  // namespace fb
