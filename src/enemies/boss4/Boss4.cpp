/*
 * Runs boss 4 and the copies it sends out, which are Boss4 objects too; a body with isEnemyChild
 * set skips the skills. MovementAndAttack picks an attack and raises isAttacking, State_Event
 * carries it out when the clip reaches its mark, and State_Complete ends it. Sending copies uses
 * no clip: Copies hides the boss, spawns two bodies and awaits MergeWatch, which brings the boss
 * back with health taken from the survivors. The shield is unlocked by plain hits, and while
 * isReflect is set it changes both the damage taken and what returns to the attacker.
 */
#include "enemies/boss4/Boss4.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/DamageController.h"
#include "core/flow/Config.h"
#include "core/flow/GameManager.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- set-up

void Boss4::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    BossFight::Init(lv, type, attack1, hp1, isMiniboss);
    atkSkillLevel = GameManager::GetDamage(lv, attackSkill1);
}

void Boss4::onActivated() {
    BossFight::onActivated();
    Hide(false);
    // Back-dating by 10 s uses up that much of the cooldown, while skill 2 counts its whole
    // cooldown from activation.
    timerSkill1 = now() - 10;
    timerSkill2 = now();
    timerSkill3 = now() - 10;
    canUsingSkill2 = true;
    canUsingSkill3 = false;
    countHit = 0;
    ShieldDown();  // a reused boss carries no shield
    SetTeleport(-1);
    boss4Enemy = {};
}

void Boss4::onDeactivated() {
    ShieldDown();
    // MergeWatch recycles copies whose rift is still showing, so it is switched off here.
    SetTeleport(-1);
    BossFight::onDeactivated();
}

void Boss4::onStart() {
    BossFight::onStart();
    if (SkeletonAnimation* f = ani())
        f->listen(*this, AnimationEventType::Start, [this](const AnimationNotification& n) {
            if (n.entry->animationName() == aniDie) PlaySound(TypeClip::boss4Die);
        });
}

void Boss4::Hide(bool hide) {
    BossFight::Hide(hide);
    if (parentHeal) parentHeal->setActive(!hide);
    if (!isEnemyChild && effectSkill3 && !isReflect) effectSkill3->setActive(false);
}

// Shows the rift at the given opacity, or switches it off for a negative amount: 0.3 gives alpha
// 0.3, 0 keeps it active but transparent, and -1 deactivates it.
void Boss4::SetTeleport(float amount) {
    SkeletonAnimation* rift = effectSkill2.get();
    if (!rift) return;
    rift->object().setActive(amount >= 0);
    if (Skeleton* s = rift->skeleton()) s->color.a = std::clamp(amount, 0.0f, 1.0f);
}

// Ten steps of 0.1, each after 0.1 s, cover a full change between 0 and 1 in about a second. The
// step size is fixed, so from and to must be the two ends of that range.
Routine Boss4::Fade(float from, float to) {
    const float step = to > from ? 0.1f : -0.1f;
    float a = from;
    SetTeleport(a);
    for (int i = 0; i < 10; ++i) {
        co_await WaitSeconds{0.1f};
        a += step;
        SetTeleport(a);
    }
    // Ends on the exact value, since adding 0.1 ten times leaves a rounding error and even a tiny
    // negative amount would switch the rift off.
    SetTeleport(to);
}

// ---------------------------------------------------------------- decision

void Boss4::MovementAndAttack() {
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDamage || isDead || isAttacking || isFall || isHide || cantMove || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetSkill1) {
        Chase();
        return;
    }
    FaceHero();
    if (!isEnemyChild) {
        if (now() >= timerSkill1 + cooldownSkill1) {
            timerSkill1 = now();
            SetAnimation(aniSkill1);
            PlaySound(TypeClip::boss4Skill1);
            isAttacking = true;
            return;
        }
        if (canUsingSkill2 && now() >= timerSkill2 + cooldownSkill2) {
            // Stays false until MergeWatch has finished, so a second pair cannot be sent while the
            // first is out.
            canUsingSkill2 = false;
            isAttacking = true;
            SendCopies();
            return;
        }
        if (canUsingSkill3 && now() >= timerSkill3 + cooldownSkill3) {
            timerSkill3 = now();
            isAttacking = true;
            SetAnimation(aniSkill3);
            PlaySound(TypeClip::boss4Skill3);
            canUsingSkill3 = false;
            return;
        }
    }
    if (d < ofssetAtk2) {
        Idle();
        return;
    }
    // From offsetXAtt outwards the boss uses aniAtt, nearer it uses aniAtk2, and each has its own
    // timer. Neither timer is set here: State_Complete does it, so the cooldown runs from the end
    // of the clip.
    const bool ranged = d >= offsetXAtt;
    const bool ready = ranged ? now() >= timerAttack + timeAttack : now() >= timerAttack2 + cooldownAttack2;
    if (!ready) {
        Idle();
        return;
    }
    SetAnimation(ranged ? aniAtt : aniAtk2);
    PlaySound(ranged ? TypeClip::boss4Atk1 : TypeClip::boss4Atk2);
    isAttacking = true;
}

// ---------------------------------------------------------------- attacks

void Boss4::Swing() {
    attack = attackLevel;
    if (!effectAtk1) return;
    Object& fx = world().pool().spawn(*effectAtk1, PointOr(posEffectAtk1), isFlipChar);
    Own(fx);
}

Routine Boss4::Rain() {
    for (int sweep = 0; sweep < 2; ++sweep)
        for (const Ref<Object>& p : posSkill) {
            // Checked before each drop because the boss can die during the wait. Five spots would
            // give ten drops over 1 to 2 s.
            if (isDead) co_return;
            if (effectSkill1) Own(world().pool().spawn(*effectSkill1, PointOr(p)));
            co_await WaitSeconds{Random::global().range(0.1f, 0.2f)};
        }
    // The drops can go on after the clip has ended, so the cooldown is counted again from the last
    // one.
    timerSkill1 = now();
}

void Boss4::ShieldUp() {
    isReflect = true;
    if (effectSkill3) effectSkill3->setActive(true);
    startRoutine("shield", Shield());
}

void Boss4::ShieldDown() {
    isReflect = false;
    stopRoutine("shield");
    if (effectSkill3) effectSkill3->setActive(false);
}

// Ends the shield after durationSkill3. It clears the state itself because ShieldDown would stop
// the routine it is running in. Resetting timerSkill1 as well makes the rain wait a full cooldown
// after the shield.
Routine Boss4::Shield() {
    co_await WaitSeconds{durationSkill3};
    timerSkill3 = now();
    isReflect = false;
    if (effectSkill3) effectSkill3->setActive(false);
    timerSkill1 = now();
}

void Boss4::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (e.name == eventAtt1) {
        if (anim == aniAtt) {
            Swing();
        } else if (anim == aniAtk2) {
            attack = attackLevel;
            if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(true);
            enemy_level::get().SmallShake();
        } else if (anim == aniSkill1) {
            attack = atkSkillLevel;
            startRoutine("rain", Rain());
        } else if (anim == aniSkill3 && !isEnemyChild) {
            ShieldUp();
        }
    } else if (e.name == eventMoveEnd) {
        world().tweens().kill(&transform());
    }
}

void Boss4::State_Complete(const TrackEntry& entry) {
    if (BossDeathComplete(entry)) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        timerAttack = now();
        AttackToIdle();
    } else if (anim == aniAtk2) {
        isShock = false;
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
        timerAttack2 = now();
        AttackToIdle();
    } else if (anim == aniSkill1) {
        timerSkill1 = now();
        AttackToIdle();
    } else if (anim == aniSkill3) {
        // No timer is set here: the shield outlives this clip's role, and Shield sets timerSkill3
        // when it runs out.
        AttackToIdle();
    }
}

// ---------------------------------------------------------------- copies

void Boss4::SendCopies() { startRoutine("copies", Copies()); }

// A copy counts only while its reference holds, its object is active and it is not dead; a dead
// one may still be active for its death clip.
bool Boss4::CopyStanding(int i) const {
    const Boss4* c = boss4Enemy[size_t(i)].get();
    return c && c->object().activeInHierarchy() && !c->isDead;
}

Routine Boss4::Copies() {
    EnemyLevel& lvl = enemy_level::get();
    // Both copies are counted in advance. If one dies and one survives, the dead one takes off its
    // own 1 and MergeWatch takes off the other, which brings the sum back to 0.
    lvl.AddCountEnemy(2);
    Hide(true);
    co_await Fade(0, 1);
    SetTeleport(-1);
    boss4Enemy = {};
    if (EnemySkill2) {
        const Vec2 p = transform().position();
        for (int i = 0; i < 2; ++i) {
            Object& o = world().pool().spawn(*EnemySkill2, p + Vec2{1.5f * float(i), 0});
            Boss4* copy = o.getComponent<Boss4>();
            if (!copy) continue;
            copy->indexChild = i;
            copy->Hide(true);
            // The copy's health is a share of what the boss has left now, not of its full health.
            copy->Init(level, EnemyType::boss4, kCopyShare * attackStart, kCopyShare * currentHP, false);
            copy->startRoutine("fade", copy->Fade(1, 0));
            boss4Enemy[size_t(i)] = LifeRef<Boss4>(copy);
        }
    }
    // Matches the second that the copies' Fade takes; they stay hidden until it is over.
    co_await WaitSeconds{1.0f};
    for (int i = 0; i < 2; ++i)
        if (Boss4* c = boss4Enemy[size_t(i)].get()) {
            c->Hide(false);
            c->SetTeleport(-1);
        }
    co_await MergeWatch();
}

// The watch ends at its time or as soon as both copies are down; the boss always comes
// back, so the wave never waits on a hidden boss.
Routine Boss4::MergeWatch() {
    const float end = now() + durationSkill2;
    while (now() < end && (CopyStanding(0) || CopyStanding(1))) co_await NextFrame{};
    int survivors = 0;
    float survivorsHp = 0;
    Vec2 returnAt = transform().position();
    for (int i = 0; i < 2; ++i)
        if (CopyStanding(i)) {
            Boss4* c = boss4Enemy[size_t(i)].get();
            ++survivors;
            survivorsHp += c->currentHP;
            returnAt = c->transform().position();  // copy 1's place when it stands
            c->Hide(true);
            c->startRoutine("fade", c->Fade(0, 1));
        }
    if (survivors > 0) co_await WaitSeconds{1.0f};
    for (int i = 0; i < 2; ++i)
        if (CopyStanding(i)) world().pool().recycle(boss4Enemy[size_t(i)]->object());
    boss4Enemy = {};
    cantMove = true;
    transform().setPosition(returnAt);
    co_await Fade(1, 0);
    SetTeleport(-1);
    timerSkill2 = now();
    // Copies that died posted their own death; the recycled ones never will.
    enemy_level::get().AddCountEnemy(-survivors);
    // Damage done to the copies carries over to the boss, as only the survivors' health counts.
    // With both dead the sum is 0 and the floor brings the boss back with 1.
    currentHP = std::max(1.0f, kMergeShare * survivorsHp);
    UpdateBarHeal();
    canUsingSkill2 = true;
    Hide(false);
    cantMove = false;
    // No clip completes for this skill, so the lock raised before SendCopies has to be released
    // here.
    isAttacking = false;
    Idle();
}

// ---------------------------------------------------------------- hits, shield and death

void Boss4::AttackTrigger(Collider& other) {
    if (isDead || isHide || !other.object().compareTag(Config::TAG_PLAYER_ATT)) return;
    auto* source = other.object().getComponent<DamageControllerBase>();
    if (!source) {
        logLine("missing damagecontroler");
        return;
    }
    const DamageAttack record = source->GetDamage();
    // Read before TakeDamage because a killing hit lowers the shield; that hit is still reflected.
    const bool reflect = isReflect;
    TakeDamage(record);
    if (!reflect) return;
    BaseCharacterController* attacker = record.characterController.get();
    if (!attacker) return;
    // What comes back is a plain hit: none of the attack's stun, fall or push.
    DamageAttack back;
    // The share is taken from the full hit, not from the amount the shield let through.
    back.damage = record.damage * kReflectShare;
    back.canHurt = true;
    back.characterController = Ref<BaseCharacterController>(this);
    attacker->TakeDamage(back);
}

Routine Boss4::OnTakeDamage(DamageAttack damage) {
    const float dealt = isReflect ? damage.damage * kShieldTaken : damage.damage;
    // Skill hits skip the count. Plain hits count 1, 2, 3, and the third passes the limit, resets
    // the count and unlocks the shield. This comes before Wound, so a hit that Wound turns down
    // counts too.
    if (!damage.isSkill && ++countHit > 2) {
        countHit = 0;
        canUsingSkill3 = true;
    }
    if (!Wound(damage, dealt)) co_return;
    EnemyLevel& lvl = enemy_level::get();
    if (!isDead) co_return;
    world().tweens().kill(&transform());
    // The rain runs apart from the animation, so the death clip alone would not end it.
    stopRoutine("rain");
    ShieldDown();
    lvl.DoSlowmotion(2.0f);
    SetAnimation(aniDie);
    HideTriggers();
    lvl.ThrowCoinInMap(*this);
    PostKillEvents();
}

}  // namespace fb
