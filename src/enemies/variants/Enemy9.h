// The gilded lancer: two combos in turn (a shield bash that may stun and a thrust; a sweep
// and a lunge that drives the lance home) and, from farther off, a charge with the lance
// lowered that strikes once when it comes within 2 units of the hero.
//
// Hitboxes: 0 the shield bash, 1 the thrust, 2 the sweep, 3 the charge's strike.
#pragma once
#include "enemies/variants/EnemySkillFight.h"

namespace fb {

class Enemy9 : public EnemySkillFight {
public:
    std::string aniSkill1 = "skill1";    // lowers the lance
    std::string aniSkill2 = "skill2";    // the charge (looped)
    std::string aniSkill3 = "skill3";    // the charge's strike
    std::string aniSkill4 = "skill4";    // back on guard
    std::string aniAtk21 = "attack21";   // the second combo: the sweep (its eventAtt2 lunges)
    std::string aniAtk22 = "attack22";   // and the thrust at the end of the lunge
    std::string eventStart1 = "bash";    // the shield bash opens
    std::string eventEnd1 = "bash_end";  // and closes
    std::string eventEnd = "atk_end";    // the thrust of the first combo closes
    float timeMoveSkill = 1;             // seconds of charging
    float offsetMoveSkill = 9;           // how far a charge runs
    float strikeDistance = 2;            // the charge strikes at or under this distance
    bool usingAtk1_Or_2 = false;         // the second combo is next
    bool isUsingSkill = false;           // the charge has struck

    void Attack() override;
    void onDeactivated() override;

protected:
    void StartSkill() override;
    bool Busy() const override { return isDamage || EnemySkillFight::Busy(); }
    void ClearOnIdle() override { isAttacking = false; }
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void Lunge();
    Routine Charge();
    void EndCharge();
    Routine Recover();
};

}  // namespace fb
