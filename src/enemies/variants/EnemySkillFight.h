// The decision kinds 8, 9, 11 and 12 share: within `offsetSkill` of the hero it faces the
// hero and uses its skill whenever that is ready, else strikes in reach and walks in
// otherwise; farther off it walks in. Each kind says how the skill starts, what keeps it
// from deciding and what a close hero makes it do.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class EnemySkillFight : public EnemyCloseFight {
public:
    float cooldownSkill = 8;  // seconds between skills
    float timerSkill = 0;     // game time the last skill ended
    float offsetSkill = 4;    // the skill is used within this distance of the hero (x)
    Ref<Object> posAtk;       // where the dark burst of a strike shows

    bool SkillReady() const { return now() >= timerSkill + cooldownSkill; }
    void MovementAndAttack() override;
    // A skill or strike cut short by the pool leaves no shrug-off behind.
    void onDeactivated() override {
        notTakeHit = false;
        EnemyCloseFight::onDeactivated();
    }

protected:
    virtual void StartSkill() = 0;
    // The ends every kind of these shares: a strike (hitbox 0 closed, its cooldown timer
    // restarted) and a skill (its cooldown restarted); both back to idle and free.
    void EndStrike(float& cooldownTimer);
    void EndStrike() { EndStrike(timerAttack); }
    void EndSkill();
    // What keeps it from deciding this frame (the appear delay always does). A hurt plays
    // out: a decision would cut it short.
    virtual bool Busy() const { return isDead || isShocked || isAttacking || isFall || isHiting; }
    // Done while idle shows: the flags of an attack or hurt that ended are cleared.
    virtual void ClearOnIdle() { isAttacking = isHiting = false; }
    // Within reach, before striking: true when it did something else (a kite steps back).
    virtual bool InReach(float) { return false; }
};

}  // namespace fb
