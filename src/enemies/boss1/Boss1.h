// Boss 1: a melee body with a ranged shot, a close blast, a rain of rocks (skill 1),
// a dive with eruptions (skill 2), and a split into two half-strength copies the first
// time it dies. The fight ends when both copies are dead.
#pragma once
#include <vector>

#include "enemies/control/BossFight.h"

namespace fb {

class Boss1 : public BossFight {
public:
    float attackSkill1 = 80, attackSkill2 = 100;  // level-1 damage of the skills
    std::string aniAtk2 = "attack2";
    std::string aniSkill11 = "skill1_start", aniSkill12 = "skill1_loop", aniSkill13 = "skill1_end";
    std::string aniSkill21 = "skill2_dive", aniSkill22 = "skill2_rise";
    const Template* bulletAkt1 = nullptr;   // the shot (a BulletEnemy)
    const Template* bulletAkt2 = nullptr;   // the close blast (a Boss1Atk2)
    Ref<Object> posAtk1, posAtk2;           // where they spawn
    const Template* bulletSkill1 = nullptr; // one rock (a Boss1Skill1)
    std::vector<Ref<Object>> posSkill1;     // spawn points of both skills' pieces
    float timeSkill1 = 2;                   // channel time of skill 1
    const Template* effectSkill2 = nullptr; // one eruption (a Boss1Skill2)
    const Template* effectDie = nullptr;    // death effect
    float cooldownSkill1 = 8, cooldownSkill2 = 10;
    float timerSkill1 = 0, timerSkill2 = 0; // last use (game time)
    float scaleChild = 0.7f;                // scale of a split copy and its projectiles
    int countDead = 0;                      // 0 whole boss, 1 split copy; +1 at each death
    float offsetAtk2 = 4;                   // under this the blast replaces the shot
    bool isCanUsingSkill2 = false;          // a damaging hit asks for skill 2
    float attackSkill1Level = 0, attackSkill2Level = 0;

    static constexpr float kShotSpeed = 20;     // units per second
    static constexpr float kShotRange = 6;      // vertical distance from the camera it flies within

    // Always from the level's formulas; the given attack1 and hp1 are ignored.
    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    // Turns this boss into a split copy: 0.7 scale, half hit points and attack.
    void SetupChild();

    void MovementAndAttack() override;
    void Attack() override;
    void Attack2();

    void onDeactivated() override;

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    float PieceScale() const { return countDead > 0 ? scaleChild : 1.0f; }
    void Shoot();
    void Blast();
    Routine Channel();
    Routine Skill1();
    Routine Piece(size_t i);
    Routine Skill2();
    void Split();
    void StopSkills();
};

}  // namespace fb
