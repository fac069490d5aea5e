// Boss 4: swings a crescent from range and reaps up close, rains blood spikes on fixed
// points, raises a reflecting shield after every third hit it takes, and once a cycle
// vanishes into two copies of itself that merge back into it after a while.
#pragma once
#include <array>
#include <vector>

#include "enemies/control/BossFight.h"

namespace fb {

class Boss4 : public BossFight {
public:
    std::string aniAtk2 = "attack2", aniSkill1 = "skill1", aniSkill3 = "skill3";  // reap; rain; shield
    float attackSkill1 = 70;                 // level-1 damage of the rain
    std::vector<Ref<Object>> posSkill;       // where the spikes fall
    const Template* effectSkill1 = nullptr;  // one spike
    Ref<Object> effectSkill3;                // the shield, shown while it reflects
    const Template* effectAtk1 = nullptr;    // the ranged swing's crescent
    Ref<Object> posEffectAtk1;               // where the crescent starts
    float cooldownSkill1 = 10, cooldownSkill2 = 20, cooldownSkill3 = 12, cooldownAttack2 = 1.5f;
    float timerSkill1 = 0, timerSkill2 = 0, timerSkill3 = 0, timerAttack2 = 0;  // last use (game time)
    bool isEnemyChild = false;               // a copy: no skills, no shield
    float atkSkillLevel = 0;                 // rain damage for the level
    float offsetSkill1 = 4;                  // engagement distance: farther, it walks
    float ofssetAtk2 = 1.5f;                 // inside this it does not attack
    bool canUsingSkill2 = false;             // the copies may be sent (cleared while out)
    float durationSkill3 = 10;               // shield duration
    bool canUsingSkill3 = false;             // set by every third non-skill hit
    Ref<SkeletonAnimation> effectSkill2;     // the teleport rift (its alpha is the amount)
    const Template* EnemySkill2 = nullptr;   // the copy (a Boss4 with isEnemyChild)
    std::array<LifeRef<Boss4>, 2> boss4Enemy;  // the copies of this cycle (weak: they may be recycled)
    float durationSkill2 = 10;               // how long the copies fight before the merge
    int indexChild = 0;                      // 0 or 1 for a copy

    static constexpr float kReflectShare = 0.75f * 0.05f;  // of the full damage, back to the attacker
    static constexpr float kShieldTaken = 0.75f;           // share of a hit taken while the shield is up
    static constexpr float kCopyShare = 0.8f;              // a copy's attack and hp, of the boss's
    static constexpr float kMergeShare = 0.6f;             // the boss's hp back, of the survivors'

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    void MovementAndAttack() override;
    void Hide(bool hide) override;
    void AttackTrigger(Collider& other) override;

    void onActivated() override;
    void onDeactivated() override;
    void onStart() override;

    // The teleport rift at `amount` (0 none, 1 full); below 0 it is put away.
    void SetTeleport(float amount);
    // The copies routine (public for tests that start a cycle at once).
    void SendCopies();

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    void Swing();
    void ShieldUp();
    void ShieldDown();
    Routine Shield();
    Routine Rain();
    Routine Copies();
    Routine MergeWatch();
    // Fades this figure's teleport from `from` to `to` by 0.1 every 0.1 s.
    Routine Fade(float from, float to);
    bool CopyStanding(int i) const;
};

}  // namespace fb
