/*
 * Alternates slashes with a shot and answers incoming blows with a dodge or a hop. TakeDamage
 * either starts the Dissolve routine, which takes no damage, or passes the blow to the base and
 * may then start JumpBack. Attack counts the slashes, State_Event opens the hitbox or fires, and
 * State_Complete decides whether a shot follows. dissolving_ and isJumping keep the two reactions
 * from starting again while they run.
 */
#include "enemies/variants/Enemy7.h"

#include "combat/damage/DamageController.h"
#include "core/sound/SoundManager.h"
#include "enemies/control/EnemyLevel.h"
#include "combat/damage/BulletControl.h"
#include "platform/base/Random.h"

namespace fb {

namespace {

void play(TypeClip clip) {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(clip, 1.0f);
}

}  // namespace

void Enemy7::onActivated() {
    // Routines left from an earlier use must stop first, or they could go on changing the flags
    // and the dissolve amount reset below.
    stopAllRoutines();
    EnemyCloseFight::onActivated();
    cantMove = isJumping = isAttacking = dissolving_ = false;
    countAtk = 0;
    SetDissolve(0);
}

void Enemy7::onDeactivated() {
    dissolving_ = isJumping = false;
    SetDissolve(0);
    EnemyCloseFight::onDeactivated();
}

void Enemy7::SetDissolve(float amount) {
    if (SkeletonAnimation* f = ani()) {
        f->effects().dissolveColor = dissolveColor;
        f->effects().dissolve = amount;
    }
}

void Enemy7::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        Idle();
        return;
    }
    SetAnimation(aniAtt);
    isAttacking = true;
    ++countAtk;
}

void Enemy7::TakeDamage(const DamageAttack& damage) {
    if (!AcceptsHit() || dissolving_) return;
    // Here the limit itself dodges: with 0.3, a draw of 0.3 slips away and 0.31 is hit. A dodged
    // normal blow still counts for the combo.
    if (!isFall && Random::global().value01() <= dodgeAtOrBelow) {
        if (!damage.isSkill) enemy_level::get().UpdateComboHit();
        startRoutine("dissolve", Dissolve());
        return;
    }
    // The hit goes first, so the test below sees the flags as the blow left them, such as a fall
    // it caused.
    EnemyCloseFight::TakeDamage(damage);
    // No hop from the ground or while a hit cannot move it.
    if (damage.isSkill || isJumping || isFall || notTakeHit) return;
    // Set before the routine's 0.1 second delay, so a second blow in that gap does not start
    // another hop.
    isJumping = true;
    startRoutine("jump", JumpBack());
}

Routine Enemy7::Dissolve() {
    dissolving_ = cantMove = true;
    float amount = 0;
    SetDissolve(amount);
    // Ten steps of 0.1, each after a 0.02 second wait, take at least 0.2 seconds to fade it out;
    // fading in takes about as long.
    while (amount < 1.0f) {
        co_await WaitSeconds{0.02f};
        amount += 0.1f;
        SetDissolve(amount);
    }
    // The move is made at full dissolve, so the jump in position does not show. It goes against
    // the facing.
    transform().translateWorld({isFlipChar ? -offsetDissolve : offsetDissolve, 0});
    while (amount > 0.0f) {
        co_await WaitSeconds{0.02f};
        amount -= 0.1f;
        // Repeated subtraction of 0.1 can end slightly below zero, hence the clamp.
        SetDissolve(amount > 0 ? amount : 0);
    }
    dissolving_ = cantMove = false;
}

Routine Enemy7::JumpBack() {
    co_await WaitSeconds{0.1f};
    if (isDead) {
        isJumping = false;
        co_return;
    }
    cantMove = isAttacking = true;
    // The hop replaces the hurt animation, whose completion would have cleared this.
    isHiting = false;
    SetAnimation(aniJump, false, false, 0.1f);
    PushX(isFlipChar ? -velocityJump : velocityJump, 0.5f);
}

void Enemy7::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (e.name == eventDie) {
        // Ends a dissolve or a pending hop before the death is carried out, and restores the full
        // figure in case it was half mist.
        stopAllRoutines();
        dissolving_ = cantMove = false;
        SetDissolve(0);
        EnemyDie();
        return;
    }
    if (e.name == eventMove) {
        EnemyCloseFight::State_Event(entry, e);  // the death slide
        return;
    }
    if (isDead) return;
    if (e.name == eventAtt1) {
        if (anim == aniAtt) {
            if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(true);
            play(TypeClip::enemy1);
        } else {
            // An eventAtt1 from an animation other than aniAtt is taken as the shot.
            Shoot();
        }
    } else if (e.name == eventAtt2) {
        SetVelocityX(0);
    } else if (e.name == eventMoveEnd) {
        // Stops the tweens moving the body, so it stays where the animation says the movement
        // ends.
        world().tweens().kill(&transform());
    }
}

void Enemy7::Shoot() {
    play(TypeClip::enemy7);
    if (!bullet) return;
    Vec2 at = !posCallBullet.empty() && posCallBullet[0] ? posCallBullet[0]->transform().position() : transform().position();
    Object& shot = world().pool().spawn(*bullet, at, !isFlipChar);
    // Names this enemy as the source of the ball's damage; the spawned object itself does not know
    // who fired it.
    if (auto* src = shot.getComponentInChildren<DamageControllerBase>())
        src->characterController = Ref<BaseCharacterController>(this);
    if (auto* b = shot.getComponent<BulletControl>()) b->MoveX(FacingSign(), 8);
}

void Enemy7::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
        // The count rises when a slash starts, so the third one completes with 3, resets it and
        // goes straight into the shot without a cooldown.
        if (countAtk >= kSlashesPerShot) {
            countAtk = 0;
            isAttacking = true;
            SetAnimation(aniSkill, false, false, 0.1f);
        } else {
            Finish();
        }
    } else if (anim == aniSkill) {
        Finish();
    } else if (anim == aniJump || anim == aniUp) {
        isJumping = isAttacking = cantMove = false;
        Idle();
    } else if (anim == aniHit) {
        // The hurt may have cut a slash short with its hitbox still open, so the clean-up of an
        // attack is done here too.
        HideTriggers();
        timerAttack = now();
        SetVelocityX(0);
        isJumping = cantMove = isHiting = isAttacking = false;
        Idle();
    }
}

void Enemy7::Finish() {
    timerAttack = now();
    AttackToIdle();
}

}  // namespace fb
