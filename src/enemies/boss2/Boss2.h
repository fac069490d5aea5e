// Boss 2: a melee body that alternates a thrown blast and a jump slam in reach, calls one
// minion at a time (the summon) and, once its last minion dies or its health drops to 40 %,
// makes thorns erupt in front of it.
#pragma once
#include <vector>

#include "enemies/control/BossFight.h"

namespace fb {

class Boss2 : public BossFight {
public:
    float attackSkill1 = 60, attackSkill2 = 90;  // level-1 damage of the summon and the eruptions
    std::string aniAtk21 = "attack2_jump", aniAtk22 = "attack2_land";
    std::string aniSkill1 = "skill1", aniSkill2 = "skill2";
    Ref<Object> posAtk1;                     // where the thrown blast spawns
    std::vector<Ref<Object>> posSkill;       // [0] the minion's spot; [0..2] the eruption points
    const Template* effectSkill1 = nullptr;  // the minion (its typeEventWhenDie is set)
    const Template* effSkill2 = nullptr;     // one eruption (a Boss2Skill2)
    const Template* bulletAtk1 = nullptr;    // the thrown blast (a Boss2EffectAtk1)
    float cooldownSkill1 = 12, cooldownSkill2 = 10, cooldownAttack2 = 4;
    float offsetJumpAtk2 = 2;                // length of the jump
    float timeJump = 0.5f;                   // duration of the jump
    float timerSkill1 = 0, timerSkill2 = 0, timerAttack2 = 0;  // last use (game time)
    float offsetAtk2 = 4;                    // attacks under this; waits between it and offsetXAtt
    float attackSkill1Level = 0, attackSkill2Level = 0;
    bool isChangeAtk = false;                // which attack the next Attack considers
    bool canUsingSkill2 = false;             // the eruptions may be used
    int countEnemySkill1 = 0;                // living minions

    static constexpr float kBlastFlight = 0.6f;   // seconds the thrown blast flies to the hero
    static constexpr float kSkill2Health = 0.4f;  // health share at or under which the eruptions unlock
    static constexpr float kMinionShare = 0.3f;   // a minion's attack and hp: this share of the boss's base

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    void MovementAndAttack() override;
    void Attack() override;

    void onActivated() override;
    void onStart() override;

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    // A minion died (KillEnemyBoss2).
    void OnMinionKilled();
    void Throw();
    void Jump();
    Routine Summon();
    Routine Eruptions();
};

}  // namespace fb
