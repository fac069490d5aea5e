/*
 * Links a wind-up, a dash and a closing slash, and puts a random block in front of the base's
 * damage handling. State_Complete opens the hitbox and starts the dash tween when the wind-up
 * ends; EndDash then starts the slash, whose completion leads to Finish. A block goes straight to
 * its own animation and the same Finish, so both restart the attack cooldown.
 */
#include "enemies/variants/Enemy5.h"

#include "core/sound/SoundManager.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"

namespace fb {

void Enemy5::GhostTrail(bool on) {
    SkeletonAnimation* f = ani();
    if (!f) return;
    // The tint is written on each call, so a changed ghostTint takes effect at the next attack.
    f->effects().ghostTint = ghostTint;
    f->effects().setGhostTrail(on, 6, 0.04f, 0.5f);
}

void Enemy5::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        Idle();
        return;
    }
    GhostTrail(true);
    attack = attackLevel;
    SetAnimation(aniAtt, false, false, 0.1f);
    isAttacking = true;
}

void Enemy5::TakeDamage(const DamageAttack& damage) {
    // Comes before the draw, so a blow that would be refused anyway neither shows a spark nor adds
    // to the combo.
    if (!AcceptsHit()) return;
    // A knocked-down duelist cannot raise its buckler (and takes no hit at all meanwhile).
    if (!isFall && Random::global().value01() > blockAbove) {
        Block(damage);
        return;
    }
    EnemyCloseFight::TakeDamage(damage);
}

void Enemy5::Block(const DamageAttack& damage) {
    // A blocked normal blow still counts for the player's combo, but a skill's does not.
    if (!damage.isSkill) enemy_level::get().UpdateComboHit();
    isAttacking = true;
    if (effDef) {
        Object& parent = posEff ? *posEff : object();
        world().pool().spawn(*effDef, parent);
    }
    SetAnimation(aniSkill, false, false, 0.1f);
}

void Enemy5::onDeactivated() {
    // The enemy may leave in the middle of a dash, with the trail still on.
    GhostTrail(false);
    EnemyCloseFight::onDeactivated();
}

void Enemy5::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(true);
        // Looped because the tween, not the animation, sets the length of the dash: 4 units in
        // 0.35 seconds, about 11.4 units a second on average.
        SetAnimation(aniAtk2, true, false, 0.1f);
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::enemy5, 1.0f);
        LifeRef<Enemy5> self(this);
        world()
            .tweens()
            .moveX(transform(), isFlipChar ? offsetMoveAtk : -offsetMoveAtk, timeMoveAtk)
            .setRelative()
            .onComplete([self] {
                if (Enemy5* e = self.get()) e->EndDash();
            });
    } else if (anim == aniAtk3) {
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
        Finish();
    } else if (anim == aniSkill) {
        Finish();
    } else if (anim == aniUp) {
        Recover();
        Idle();
    } else if (anim == aniHit) {
        EnemyCloseFight::State_Complete(entry);
        Recover();
    }
}

// A dash cut short by a hurt, a fall or a block ends with that animation instead.
void Enemy5::EndDash() {
    // Checks the animation because the tween's end says nothing about what the body is playing by
    // then.
    if (!isDead && currentAnimation == aniAtk2) SetAnimation(aniAtk3, false, false, 0.1f);
}

void Enemy5::Finish() {
    GhostTrail(false);
    timerAttack = now();
    Idle();
    // A block may have replaced the hurt animation, whose completion then never comes.
    isAttacking = isHiting = false;
}

void Enemy5::Recover() {
    GhostTrail(false);
    isHiting = isAttacking = cantMove = notTakeHit = false;
}

}  // namespace fb
