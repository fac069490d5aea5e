/*
 * Runs its moves as a chain of animations: StartSkill and Attack start one and set isAttacking,
 * State_Event acts at its marked moments, and State_Complete picks what follows. The skill passes
 * through aniSkill11, aniSkill12 and aniSkill13, with the pillar raised between the first two,
 * before EndSkill closes it. Both strikes share one hitbox and one damage value but keep separate
 * cooldown timers.
 */
#include "enemies/variants/Enemy12.h"

#include "enemies/variants/Enemy12Skill.h"

namespace fb {

void Enemy12::StartSkill() {
    isAttacking = true;
    // The strikes and the skill share this field, so both starts write it: with attackLevel 20 the
    // skill sets 30, and the next strike puts 20 back.
    attack = 1.5f * attackLevel;
    SetAnimation(aniSkill11, false, false, 0.1f);
}

void Enemy12::Attack() {
    FaceHero();
    const std::string* anim = nullptr;
    if (CooldownReady()) anim = &aniAtt;
    else if (now() >= timerAttack2 + timeAttack) anim = &aniAtk2;
    if (!anim) {
        Idle();
        return;
    }
    attack = attackLevel;
    notTakeHit = true;
    SetAnimation(*anim);
    isAttacking = true;
}

void Enemy12::RaisePillar() {
    if (!objSkill) return;
    // The hero's x is read when the raise ends, not when the skill began, so a hero who moved
    // during the raise is still the target.
    const Vec2 at{heroX(), transform().position().y + skillHeight};
    Object& pillar = SpawnOwned(*objSkill, at, isFlipChar);
    if (auto* s = pillar.getComponent<Enemy12Skill>()) s->ShowUp();
}

void Enemy12::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (DeathEvent(entry, e)) return;
    // Checked without regard to isDead, so a slide still stops on a dying troll.
    if (e.name == eventMoveEnd) {
        SetVelocityX(0);
    } else if (!isDead && e.name == eventAtt1 && (anim == aniAtt || anim == aniAtk2)) {
        SpawnDark(posAtk);
        SetBox(0, true);  // the animation's window decides how long the club strikes
        PlaySound(anim == aniAtt ? TypeClip::enemyCao : TypeClip::enemyDapdat);
    }
}

void Enemy12::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt || anim == aniAtk2) {
        EndStrike(anim == aniAtt ? timerAttack : timerAttack2);
    } else if (anim == aniSkill11) {
        RaisePillar();
        SetAnimation(aniSkill12, false, false, 0.05f);
    } else if (anim == aniSkill12) {
        SetAnimation(aniSkill13, false, false, 0.1f);
    } else if (anim == aniSkill13) {
        EndSkill();
    } else {
        EnemyCloseFight::State_Complete(entry);  // the get-up and the hurt
    }
}

}  // namespace fb
