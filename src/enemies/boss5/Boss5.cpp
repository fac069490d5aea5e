/*
 * Runs a boss that does one attack at a time, chosen by the hero's horizontal distance and by
 * game-time cooldowns. MovementAndAttack starts an animation and raises isAttacking; State_Event
 * turns its named events into silk, poison, eggs or a dash; State_Complete stamps that attack's
 * timer and lets the next decision through. The inherited attack field carries the damage of the
 * current attack, so it is set before the hitbox or spawned object comes into play. A killing blow
 * starts the death animation, and the fade follows when that completes.
 */
#include "enemies/boss5/Boss5.h"

#include <algorithm>
#include <cmath>

#include "core/flow/GameManager.h"
#include "enemies/boss5/Boss5Egg.h"
#include "enemies/boss5/Boss5Parts.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- set-up

void Boss5::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    BossFight::Init(lv, type, attack1, hp1, isMiniboss);
    attackSkill1Level = GameManager::GetDamage(lv, attackSkill1);
    attackSkill2Level = GameManager::GetDamage(lv, attackSkill2);
    attackSkill3Level = GameManager::GetDamage(lv, attackSkill3);
    attack2Level = GameManager::GetDamage(lv, attackAtk2);
}

void Boss5::onActivated() {
    BossFight::onActivated();
    // The dash and the eggs are ready at once; the poison and the silk wait their
    // cooldowns from here (a reused boss starts as a new one).
    timerSkill1 = now() - cooldownSkill1;
    // Backdating by the full cooldown makes the first check pass: 24 s at game time 50 stores 26,
    // and 50 >= 26 + 24 holds.
    timerSkill2 = now() - cooldownSkill2;
    // Stamped with the present, so the first poison is due a whole cooldown later, 12 s by
    // default.
    timerSkill3 = now();
    timerAttack2 = now() - cooldownAttack2;
    ArmHitboxes();
}

void Boss5::ArmHitboxes() {
    for (Ref<Object>& t : triggerAtt)
        if (t) t->setActive(true);
}

// ---------------------------------------------------------------- decision

void Boss5::Begin(const std::string& anim) {
    SetAnimation(anim);
    isAttacking = true;
}

// The order of the checks is the priority: eggs, then poison, anywhere inside offsetXAtt; after
// that the strike up to offsetAtk2, and beyond it the dash if ready, else silk.
void Boss5::MovementAndAttack() {
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDamage || isDead || isAttacking || isFall || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetXAtt) {
        Chase();
        return;
    }
    FaceHero();
    const float t = now();
    if (t >= timerSkill2 + cooldownSkill2) {
        Begin(aniSkill2);
        PlaySound(TypeClip::boss5Skill2Die);
    } else if (t >= timerSkill3 + cooldownSkill3) {
        Begin(aniSkill3);
        PlaySound(TypeClip::boss5Skill3);
    } else if (d <= offsetAtk2) {
        if (t < timerAttack + timeAttack) return Idle();
        attack = attackLevel;
        Begin(aniAtt);
    } else if (t >= timerSkill1 + cooldownSkill1) {
        attack = attackSkill1Level;
        Begin(aniSkill1);
    } else {
        if (t < timerAttack2 + cooldownAttack2) return Idle();
        attack = attack2Level;
        Begin(aniAtk2);
        PlaySound(TypeClip::boss5atk21);
    }
}

// ---------------------------------------------------------------- attacks

void Boss5::SpawnSkill(bool poison) {
    if (!objSkill) return;
    // The art leaves towards -x; facing right it is turned about the vertical axis.
    Object& o = world().pool().spawn(*objSkill, PointOr(posAtk2), isFlipChar);
    auto* skill = o.getComponent<Boss5Skill>();
    if (!skill) return;
    if (poison) skill->SpawnPoison(*this);
    else skill->SpawnSilkSpider(*this);
}

void Boss5::Dash() {
    Object* hero = target();
    if (!hero || velocityMove <= 0) return;
    // GetDistance includes height, so a hero above or below lengthens the dash time. 6 units at 10
    // per second take 0.6 s; the hero's x is read once and not followed.
    const float seconds = GetDistance() / velocityMove;
    if (seconds <= 0) return;
    world().tweens().moveX(transform(), hero->transform().position().x, seconds).setEase(Ease::Linear);
}

void Boss5::LayEggs() {
    attack = attackSkill2Level;
    if (!egg) return;
    EnemyLevel& lvl = enemy_level::get();
    const Vec2 a = PointOr(posSkill2[0]), b = PointOr(posSkill2[1]);
    for (int i = 0; i < numOfEgg; ++i) {
        // The equal case skips the random draw when both points share an x, as when neither is set
        // and PointOr gives the boss's own position twice.
        const float x = a.x == b.x ? a.x : Random::global().range(std::min(a.x, b.x), std::max(a.x, b.x));
        Object& o = world().pool().spawn(*egg, {x, a.y});
        lvl.AddCountEnemy(1);
        auto* e = o.getComponent<Boss5Egg>();
        if (!e) continue;
        // Zero attack and hp make Init derive both from the level. It also starts the idle
        // animation, so SpawnEgg has to come after it to leave the settle animation running.
        e->Init(level, EnemyType::boss5, 0, 0, false);
        e->SpawnEgg();
    }
}

void Boss5::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (e.name == eventAtt1) {
        if (anim == aniAtt) {
            PlaySound(TypeClip::boss5atk1);
        } else if (anim == aniAtk2) {
            PlaySound(TypeClip::boss5atk22);
            attack = attack2Level;
            SpawnSkill(false);
        } else if (anim == aniSkill3) {
            attack = attackSkill3Level;
            SpawnSkill(true);
        }
    } else if (e.name == eventCall && anim == aniSkill2) {
        LayEggs();
    } else if (e.name == eventMove && anim == aniSkill1) {
        Dash();
    } else if (e.name == eventMoveEnd) {
        // The dash lands on the hero: the two bodies part, and on the frictionless ground
        // the shove would slide the boss away for good.
        world().tweens().kill(&transform());
        SetVelocityX(0);
    }
}

void Boss5::State_Complete(const TrackEntry& entry) {
    // True also for other animations ending while the boss is dead, so no timer or idle step
    // follows a kill.
    if (BossDeathComplete(entry)) return;
    const std::string& anim = entry.animationName();
    float* timer = anim == aniAtt     ? &timerAttack
                   : anim == aniAtk2   ? &timerAttack2
                   : anim == aniSkill1 ? &timerSkill1
                   : anim == aniSkill2 ? &timerSkill2
                   : anim == aniSkill3 ? &timerSkill3
                                       : nullptr;
    if (!timer) return;
    *timer = now();
    AttackToIdle();
}

// ---------------------------------------------------------------- hits and death

Routine Boss5::OnTakeDamage(DamageAttack damage) {
    // Ends here for a harmless or survived hit. TakeDamage turns away hits on a dead boss, so the
    // steps below run once per death.
    if (!Wound(damage) || !isDead) co_return;
    EnemyLevel& lvl = enemy_level::get();
    // Stops a dash in progress; otherwise the body would go on sliding through its death
    // animation.
    world().tweens().kill(&transform());
    PlaySound(TypeClip::boss5Skill2Die);
    lvl.DoSlowmotion(2.0f);
    lvl.ThrowCoinInMap(*this);
    SetAnimation(aniDie);
    HideTriggers();
    lvl.ThrowCoinInMap(*this);  // this boss rolls its drop twice
    PostKillEvents();
}

}  // namespace fb
