#include "enemies/variants/Enemy11.h"

#include "combat/follow/FollowTarget2D.h"

namespace fb {

void Enemy11::StartSkill() {
    isAttacking = true;
    attack = 0.7f * attackLevel;
    SetAnimation(aniSkill, false, false, 0.1f);
}

// Too close: a step away from the hero instead of a jab.
bool Enemy11::InReach(float d) {
    if (d > offsetXMoveBack || !canMoveBack) return false;
    MoveFarPlayer();
    Move();
    return true;
}

void Enemy11::Attack() {
    if (!CooldownReady()) {
        Idle();
        return;
    }
    attack = attackLevel;
    notTakeHit = true;
    SetAnimation(aniAtt);
    isAttacking = true;
}

void Enemy11::Throw() {
    PlaySound(TypeClip::enemyVutlua);
    if (!objSkill) return;
    Object& ball = SpawnOwned(*objSkill, PointOr(posSkill));
    ball.transform().setLocalAngle(isFlipChar ? 0.0f : 180.0f);  // off the way it faces
    Object* hero = target();
    if (auto* f = ball.getComponent<FollowTarget2D>(); f && hero) f->StartFollow(*hero, hero->findDescendant("posHeal"));
}

void Enemy11::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (DeathEvent(entry, e) || isDead || e.name != eventAtt1) return;
    if (anim == aniAtt) {
        SpawnDark(posAtk);
        SetBox(0, true);
        PlaySound(TypeClip::enemyDapdat);
    } else if (anim == aniSkill) {
        Throw();
    }
}

void Enemy11::State_Complete(const TrackEntry& entry) {
    const std::string& anim = entry.animationName();
    if (anim == aniDie) {
        EnemyDie();  // its death animation has no event of its own
        return;
    }
    if (isDead) return;
    if (anim == aniAtt) EndStrike();
    else if (anim == aniSkill) EndSkill();
    else EnemyCloseFight::State_Complete(entry);  // the get-up and the hurt
}

}  // namespace fb
