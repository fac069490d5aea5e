/*
 * Picks at most one action per call by horizontal distance to the hero; the End methods restart a
 * cooldown and clear the attack flag.
 */
#include "enemies/variants/EnemySkillFight.h"

#include <cmath>

namespace fb {

void EnemySkillFight::MovementAndAttack() {
    // Comes before Busy(), which would otherwise stay true on flags an ended attack left set.
    if (currentAnimation == aniNormal) ClearOnIdle();
    if (Busy() || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetSkill) {
        Chase();
        return;
    }
    FaceHero();
    if (SkillReady()) StartSkill();
    else if (d >= offsetXAtt) Chase();
    else if (!InReach(d)) Attack();
}

void EnemySkillFight::EndStrike(float& cooldownTimer) {
    SetBox(0, false);
    cooldownTimer = now();
    Idle();
    isAttacking = notTakeHit = false;
}

void EnemySkillFight::EndSkill() {
    // The cooldown counts from the skill's end: ended at 20 with cooldownSkill 8, ready at 28.
    timerSkill = now();
    Idle();
    isAttacking = notTakeHit = false;
}

}  // namespace fb
