// The shellback: a mace strike in reach and, now and then on its way in, a long charge:
// it curls into its spiked shell, spins up, then rolls a fixed distance through the hero.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy4 : public EnemyCloseFight {
public:
    std::string aniSkill1 = "skill1";  // curls up
    std::string aniSkill2 = "skill2";  // spins up in place (looped)
    std::string aniSkill3 = "skill3";  // launches
    std::string aniSkill4 = "skill4";  // rolls (looped)
    const Template* txtSkill = nullptr; // label shown over it as the charge starts (optional)
    float timeSkill2 = 2;               // seconds of spinning up
    float offsetScroll = 9;             // length of the roll
    float timeScroll = 5;               // its duration
    float attackSkill = 50;             // level-1 damage of the roll
    float attackSkillLevel = 0;         // for the level
    float timerSkill = 0;               // game time of the last charge
    float cooldownSkill = 3;
    bool canRandom = false;             // draw a new roll of the dice on the next approach
    float randValue = 0;                // the last draw: the charge needs 0.5 or more

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    void MovementAndAttack() override;
    void Attack() override;
    void Skill();
    void onDeactivated() override;

protected:
    void State_Complete(const TrackEntry& entry) override;

private:
    void HideBoxes();  // hitboxes 0 (mace) and 1 (roll) off
    Routine SpinUp();
    void EndRoll();
};

}  // namespace fb
