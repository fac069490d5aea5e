/*
 * Chooses between closing in, a melee strike and a long roll. MovementAndAttack makes the choice
 * while no other action holds the enemy; beyond reach, a stored random draw and a cooldown decide
 * whether it charges. The charge runs Skill, the SpinUp routine, a movement tween and EndRoll,
 * with State_Complete switching the animations along the way. isAttacking keeps MovementAndAttack
 * from choosing again until the action ends.
 */
#include "enemies/variants/Enemy4.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "platform/base/Random.h"

namespace fb {

void Enemy4::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    // The base comes first because the mini-boss bonus below multiplies the hp it sets; 200 hit
    // points become 220.
    EnemyCloseFight::Init(lv, type, attack1, hp1, isMiniboss);
    attackSkillLevel = GameManager::GetDamage(lv, attackSkill);
    if (isMiniboss) {
        attackSkillLevel *= 1.1f;
        hp *= 1.1f;
        currentHP = hp;  // a mini-boss starts at full health
    }
    HideTriggers();
}

void Enemy4::onDeactivated() {
    // A zero draw with canRandom off means a reused enemy chases until its first strike or roll
    // allows a new draw.
    notTakeHit = canRandom = false;
    randValue = 0;
    EnemyCloseFight::onDeactivated();
}

void Enemy4::HideBoxes() {
    for (size_t i = 0; i < 2 && i < triggerAtt.size(); ++i)
        if (triggerAtt[i]) triggerAtt[i]->setActive(false);
}

void Enemy4::MovementAndAttack() {
    // While aniNormal plays no action is under way, so flags and hitboxes left by an interrupted
    // one are cleared here.
    if (currentAnimation == aniNormal) {
        isAttacking = isHiting = false;
        HideBoxes();
    }
    if (isDamage || isShocked || isDead || isAttacking || isFall || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetXAtt) {
        // One draw serves the whole approach. Drawing on each call would soon give 0.5 or more,
        // and the charge would follow almost every time.
        if (canRandom) {
            randValue = Random::global().value01();
            canRandom = false;
        }
        if (randValue >= 0.5f && now() >= timerSkill + cooldownSkill) {
            // The cooldown is counted from the start of the charge, not from the end of the roll.
            timerSkill = now();
            Skill();
        } else {
            Chase();
        }
        return;
    }
    Attack();
}

void Enemy4::Skill() {
    FlipCharacter(heroX() >= transform().position().x);
    if (txtSkill) {
        Vec2 at = posShowLostHp ? posShowLostHp->transform().position() : transform().position();
        world().pool().spawn(*txtSkill, at + Vec2{0, 0.77f});
    }
    notTakeHit = true;
    attack = attackSkillLevel;
    SetAnimation(aniSkill1, false, false, 0.1f);
    isAttacking = true;
}

void Enemy4::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        Idle();
        return;
    }
    attack = attackLevel;
    canRandom = true;
    SetAnimation(aniAtt, false, false, 0.1f);
    isAttacking = true;
}

void Enemy4::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        HideBoxes();
        timerAttack = now();
        Idle();
        isAttacking = false;
    } else if (anim == aniSkill1) {
        SetAnimation(aniSkill2, true, false, 0.1f);
        // aniSkill2 loops, so the routine's timer and not a completion ends the spin.
        startRoutine("spin", SpinUp());
    } else if (anim == aniSkill3) {
        SetAnimation(aniSkill4, true, false, 0.1f);
    } else if (anim == aniUp) {
        Idle();
        HideBoxes();
    } else if (anim == aniHit) {
        EnemyCloseFight::State_Complete(entry);
        cantMove = notTakeHit = false;
    }
}

Routine Enemy4::SpinUp() {
    co_await WaitSeconds{timeSkill2};
    if (isDead) co_return;
    if (triggerAtt.size() > 1 && triggerAtt[1]) triggerAtt[1]->setActive(true);
    SetAnimation(aniSkill3, false, false, 0.1f);
    LifeRef<Enemy4> self(this);
    world()
        .tweens()
        .moveX(transform(), isFlipChar ? offsetScroll : -offsetScroll, timeScroll)
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([self] {
            // The tween can outlast the enemy, hence the LifeRef instead of a plain pointer.
            if (Enemy4* e = self.get()) e->EndRoll();
        });
}

// Death stops the roll's tween; a roll that still ends finds the enemy alive.
void Enemy4::EndRoll() {
    if (isDead) return;
    if (triggerAtt.size() > 1 && triggerAtt[1]) triggerAtt[1]->setActive(false);
    canRandom = true;
    timerAttack = now();
    Idle();
    isAttacking = notTakeHit = false;
}

}  // namespace fb
