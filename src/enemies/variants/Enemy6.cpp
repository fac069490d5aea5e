/*
 * Starts a cast, spawns a homing cloud at the animation's event and keeps the caster rooted for a
 * set time. Attack sets cantMove, and CallCloud schedules its release, which also restarts the
 * cooldown; hurt, get-up and the end of a stun release it sooner. The base handles the other
 * events and completions.
 */
#include "enemies/variants/Enemy6.h"

#include "combat/follow/FollowTarget.h"
#include "core/sound/SoundManager.h"

namespace fb {

void Enemy6::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        Idle();
        return;
    }
    isAttacking = true;
    SetAnimation(aniAtt);
    cantMove = true;
}

void Enemy6::onDeactivated() {
    EnemyCloseFight::onDeactivated();
    // Runs after the base's own clean-up, and the cooldown then counts from the moment it left.
    cantMove = false;
    timerAttack = now();
    lastEffect = {};
}

void Enemy6::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (e.name == eventAtt1 && !isDead) {
        CallCloud();
        return;
    }
    EnemyCloseFight::State_Event(entry, e);
}

void Enemy6::CallCloud() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(typeClipAtk, 1.0f);
    if (effectSkill) {
        Vec2 at = posCallSkill ? posCallSkill->transform().position() : transform().position();
        Object& cloud = world().pool().spawn(*effectSkill, at, transform().worldFlipped());
        lastEffect = Ref<Object>(&cloud);
        // A cloud without a FollowTarget, or a missing hero, just leaves the cloud where it
        // spawned.
        if (auto* follower = cloud.getComponent<FollowTarget>())
            if (Object* hero = target()) follower->SetTarget(*hero, this);
    }
    // The cooldown starts at the release: with durationAtk 5 and timeAttack 2, the next cast waits
    // 7 seconds from the cloud.
    invoke(durationAtk, [this] {
        cantMove = false;
        timerAttack = now();
    });
}

// A call cut short before its cloud (a hurt, a fall) never schedules the release, so the
// recoveries free the shaman themselves.
void Enemy6::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniHit || anim == aniUp) cantMove = false;
    EnemyCloseFight::State_Complete(entry);
}

void Enemy6::StunEnded() { cantMove = false; }

}  // namespace fb
