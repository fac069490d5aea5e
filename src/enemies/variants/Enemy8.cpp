/*
 * Pairs a cooldown-bound strike with a leap whose stages hand over to one another: the eventMove
 * in aniSkill starts the Leap tween, the tween's end starts aniSkill2, and that animation's
 * eventAtt1 spawns the landing effect. State_Complete closes the strike or the skill and leaves
 * other animations to the base.
 */
#include "enemies/variants/Enemy8.h"

#include <algorithm>

namespace fb {

void Enemy8::StartSkill() {
    notTakeHit = isAttacking = true;
    attack = 1.5f * attackLevel;
    SetAnimation(aniSkill, false, false, 0.1f);
}

void Enemy8::Attack() {
    if (!CooldownReady()) {
        Idle();
        return;
    }
    attack = attackLevel;
    SetAnimation(aniAtt);
    isAttacking = true;
}

// Straight at the hero, landing short of it (never away from it when already close).
void Enemy8::Leap() {
    // From 4 units away it travels 2.7. Within landShort the distance is 0, yet the tween still
    // runs for timeJump and the slam follows.
    const float dx = std::max(GetDistance() - landShort, 0.0f);
    const bool rightOfHero = transform().position().x > heroX();
    LifeRef<Enemy8> self(this);
    world()
        .tweens()
        .moveX(transform(), rightOfHero ? -dx : dx, timeJump)
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([self] {
            // It can die or be destroyed in flight, and the slam must not start then.
            if (Enemy8* e = self.get(); e && !e->isDead) e->SetAnimation(e->aniSkill2, false, false, 0.05f);
        });
}

void Enemy8::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (DeathEvent(entry, e)) return;
    if (e.name == eventMove) {
        if (anim == aniSkill && !isDead) Leap();
    } else if (e.name == eventMoveEnd) {
        // Stands before the isDead test so that a death slide is stopped as well.
        SetVelocityX(0);
    } else if (isDead) {
        return;
    } else if (e.name == eventAtt1) {
        if (anim == aniAtt) {
            SpawnDark(posAtk);
            SetBox(0, true);
        } else if (anim == aniSkill2 && effectLanding) {
            SpawnOwned(*effectLanding, transform().position());
        }
        PlaySound(TypeClip::enemy8);
    } else if (e.name == eventAtt2) {
        SetBox(0, false);
    }
}

void Enemy8::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) EndStrike();
    else if (anim == aniSkill2) EndSkill();
    else EnemyCloseFight::State_Complete(entry);  // the get-up and the hurt
}

}  // namespace fb
