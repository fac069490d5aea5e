/*
 * Chooses and runs boss 3's attacks as a loop between a decision step and the animation clips.
 * MovementAndAttack picks one attack by distance, cooldown and unlock, starts its clip and raises
 * isAttacking, which blocks further choices. State_Event then carries out the strike, roar or
 * volley at the moment the clip marks, and State_Complete restarts the cooldown and hands over to
 * AttackToIdle. canUsingSkill3 links the attacks: a finished roar or a wound at low health sets
 * it, and starting a volley spends it.
 */
#include "enemies/boss3/Boss3.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/flow/Config.h"
#include "core/flow/GameManager.h"
#include "enemies/boss3/Boss3Bullet.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- set-up

void Boss3::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    BossFight::Init(lv, type, attack1, hp1, isMiniboss);
    atkSkill1Level = GameManager::GetDamage(lv, attackSkill1);
    atkSkill3Level = GameManager::GetDamage(lv, attackSkill3);
    atkSkill2Level = 0;
}

void Boss3::onActivated() {
    BossFight::onActivated();
    Hide(false);
    // Back-dating by 10 s means a cooldown of up to 10 s has already run out: the default 6 of
    // skill 1 leaves it ready at once. The roar gets no such start and waits its full cooldown, 14
    // s by default.
    timerSkill1 = now() - 10;
    timerSkill2 = now();
    timerSkill3 = now() - 10;
    isShock = false;
    canUsingSkill3 = false;
    ArmHitboxes();
}

void Boss3::onStart() {
    BossFight::onStart();
    if (SkeletonAnimation* f = ani())
        f->listen(*this, AnimationEventType::Start, [this](const AnimationNotification& n) {
            if (n.entry->animationName() == aniDie) PlaySound(TypeClip::boss3Die);
        });
}

void Boss3::ArmHitboxes() {
    for (Ref<Object>& t : triggerAtt)
        if (t) t->setActive(true);
}

void Boss3::Hide(bool hide) {
    BossFight::Hide(hide);
    if (parentHeal) parentHeal->setActive(!hide);
}

// ---------------------------------------------------------------- decision

void Boss3::MovementAndAttack() {
    // In the aniNormal clip no attack is running, so the lock is released even if an attack was
    // cut off before State_Complete.
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDamage || isDead || isAttacking || isFall || isHide || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d < offsetXAtt) {
        FaceHero();
        if (now() >= timerAttack + timeAttack) {
            timerAttack = now();
            SetAnimation(aniAtk2);
            isAttacking = true;
        } else {
            Idle();
        }
        return;
    }
    const bool skill1Ready = now() >= timerSkill1 + cooldownSkill1;
    // The order sets the priority: roar, then skill 1, then the volley, which has no distance
    // limit. With both limits at 4 and both skills ready at d = 3, the roar wins.
    if (d <= offsetSkill2 && now() >= timerSkill2 + cooldownSkill2) {
        FaceHero();
        timerSkill2 = now();
        attack = atkSkill2Level;
        // The ring's box opens a moment before the shake: it already stuns.
        isShock = true;
        timeShock = kRoarStun;
        PlaySound(TypeClip::boss3Skill2);
        SetAnimation(aniSkill2);
        isAttacking = true;
    } else if (skill1Ready && d <= offsetSkill11) {
        FaceHero();
        isAttacking = true;
        attack = atkSkill1Level;
        timerSkill1 = now();
        // At the defaults d = 3 plays the far clip [0], while d = 2 still plays the near clip [1].
        SetAnimation(d <= offsetSkill12 ? aniSkill1[1] : aniSkill1[0]);
        PlaySound(TypeClip::boss3Skill1);
    } else if (canUsingSkill3 && now() >= timerSkill3 + cooldownSkill3) {
        FaceHero();
        attack = atkSkill3Level;
        timerSkill3 = now();
        isAttacking = true;
        SetAnimation(aniSkill3);
        PlaySound(TypeClip::boss3Skill3);
        canUsingSkill3 = false;
    } else {
        Chase();
    }
}

// ---------------------------------------------------------------- attacks

void Boss3::BuffAllEnemy() {
    attack = 0;
    std::vector<Collider*> found;
    Physics::of(world()).overlapBoxAll(transform().position(), sizeCheck, found, QueryFilter(layerEnemy));
    // An enemy with several colliders is found several times: it gets one buff.
    std::unordered_set<EnemyControl*> buffed;
    for (Collider* c : found) {
        EnemyControl* e = c->object().getComponent<EnemyControl>();
        if (!e || e == this || e->isDead || !buffed.insert(e).second) continue;
        e->BuffDamage(timeBuff, ratioBuff);
    }
}

void Boss3::Throw() {
    isChangeTurn = !isChangeTurn;
    if (!bulletSkill3) return;
    const Vec2 centre = PointOr(posGun);
    for (int i = 0; i < numberBullet; ++i) {
        // The flip shifts the fan by half a gap: ten projectiles leave at 0, 30 ... 270 degrees on
        // one volley and at 15, 45 ... 285 on the next.
        const float a = VolleyAngle(i, isChangeTurn) * kDegToRad;
        // Angles run from straight up, so sine gives x and cosine gives y: 30 degrees gives (0.5,
        // 0.87), whose atan2 is 60 and whose rotation argument is 240.
        const Vec2 dir{std::sin(a), std::cos(a)};
        Object& b = world().pool().spawn(*bulletSkill3, centre + dir, false, std::atan2(dir.y, dir.x) / kDegToRad + 180.0f);
        Own(b);
        if (auto* flight = b.getComponent<Boss3Bullet>())
            flight->Launch(dir, timeMoveBullet, transform().position(), {kVolleyRangeX, kVolleyRangeY});
    }
}

void Boss3::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (e.name == eventAtt1) {
        EnemyLevel& lvl = enemy_level::get();
        if (anim == aniAtk2) {
            attack = attackLevel;
            PlaySound(TypeClip::boss3Atk);
            lvl.SmallShake();
        } else if (anim == aniSkill2) {
            lvl.BigShake();
            BuffAllEnemy();
            isShock = true;
            timeShock = kRoarStun;
        } else if (anim == aniSkill3) {
            Throw();
        }
    } else if (e.name == eventMoveEnd) {
        world().tweens().kill(&transform());
    }
}

void Boss3::State_Complete(const TrackEntry& entry) {
    if (BossDeathComplete(entry)) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        timerAttack = now();
        AttackToIdle();
    } else if (anim == aniAtk2) {
        isShock = false;
        timerAttack2 = now();
        AttackToIdle();
    } else if (anim == aniSkill1[0] || anim == aniSkill1[1]) {
        // The timer was also set when the attack began; setting it again makes the cooldown count
        // from the end of the clip.
        timerSkill1 = now();
        AttackToIdle();
    } else if (anim == aniSkill2) {
        isShock = false;
        timerSkill2 = now();
        AttackToIdle();
        canUsingSkill3 = true;  // every roar unlocks one volley
    } else if (anim == aniSkill3) {
        timerSkill3 = now();
        AttackToIdle();
    }
}

// ---------------------------------------------------------------- hits and death

Routine Boss3::OnTakeDamage(DamageAttack damage) {
    if (!Wound(damage)) co_return;
    EnemyLevel& lvl = enemy_level::get();
    // Tested on each accepted wound, so under the limit a further wound unlocks another volley:
    // with hp 1000 that starts below 350.
    if (currentHP < kVolleyHealth * hp) canUsingSkill3 = true;
    if (!isDead) co_return;
    // A tween still moving the body would carry it on during the death clip.
    world().tweens().kill(&transform());
    isShock = false;
    lvl.DoSlowmotion(2.0f);
    SetAnimation(aniDie);
    HideTriggers();
    lvl.ThrowCoinInMap(*this);
    PostKillEvents();
}

}  // namespace fb
