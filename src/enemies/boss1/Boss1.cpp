/*
 * Runs the boss as a loop of animations. MovementAndAttack picks an attack, starts its animation
 * and raises isAttacking; events inside the animation launch shots, blasts and rocks, and its
 * completion stamps the timers and returns to idle. The two skills add named routines, which
 * StopSkills can cut off at death. `attack` is shared by the attacks, so each one writes its own
 * damage there just before calling Own. countDead tells a whole boss from a split copy and decides
 * which skills, scale and death apply.
 */
#include "enemies/boss1/Boss1.h"

#include <cmath>

#include "combat/damage/BulletControl.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/boss1/Boss1Parts.h"
#include "enemies/control/EnemyLevel.h"
#include "enemies/control/EnemyPrefab.h"
#include "platform/base/Assert.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- set-up

void Boss1::Init(int lv, EnemyType type, float, float, bool isMiniboss) {
    BossFight::Init(lv, type, 0, 0, isMiniboss);
    attackSkill1Level = GameManager::GetDamage(lv, attackSkill1);
    attackSkill2Level = GameManager::GetDamage(lv, attackSkill2);
    // Skill2 lowers notTakeHit only at its end, so a boss that left in the middle of it would
    // otherwise bring the flag into its next life.
    notTakeHit = false;
    isCanUsingSkill2 = false;
    if (barHeal) barHeal->fill = 1;
    if (parentHeal) parentHeal->setActive(false);
}

// Call once, after Init: it halves the values Init has set, and a second call would halve them
// again. With 1000 hit points the copy gets hp 500 and currentHP 500, so it starts at full health.
// Setting countDead to 1 also switches PieceScale to scaleChild, bars the skills and makes the
// next death final.
void Boss1::SetupChild() {
    countDead = 1;
    SetScale(scaleChild);
    hp *= 0.5f;
    currentHP = hp;
    attack *= 0.5f;
    attackLevel *= 0.5f;  // the shot and blast strike with attackLevel
    UpdateBarHeal();
}

void Boss1::onDeactivated() {
    // A split copy goes back to the pool as a whole boss again. The skill cooldowns are
    // template values and stay as they are.
    countDead = 0;
    SetScale(1);
    BossFight::onDeactivated();
}

// ---------------------------------------------------------------- decision

void Boss1::MovementAndAttack() {
    // An attack that was cut short never reaches its completion. Seeing the idle animation here
    // frees the boss, which would otherwise be held by the isAttacking test below.
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDamage || isDead || isAttacking || isFall || !canStart) return;
    float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetXAtt) {
        Chase();
        return;
    }
    // Split copies skip this block and have only the shot and the blast.
    if (countDead == 0) {
        if (isCanUsingSkill2) {
            // The request is used up even if the cooldown is still running: a hit 4 seconds after
            // the last dive, with a cooldown of 10, is dropped and a later damaging hit has to ask
            // again.
            isCanUsingSkill2 = false;
            if (now() >= timerSkill2 + cooldownSkill2) {
                PlaySound(TypeClip::boss1Skill21);
                SetAnimation(aniSkill21);
                isAttacking = true;
                return;
            }
        }
        if (now() >= timerSkill1 + cooldownSkill1) {
            // Stamped at the start and again when Skill1 ends, so a full cast cools down from its
            // last rock, while one broken off earlier has still used its turn.
            timerSkill1 = now();
            SetAnimation(aniSkill11);
            isAttacking = true;
            return;
        }
    }
    if (d >= offsetAtk2) Attack();
    else Attack2();
}

void Boss1::Attack() {
    FaceHero();
    if (now() >= timerAttack + timeAttack) {
        SetAnimation(aniAtt);
        PlaySound(TypeClip::boss1Atk1);
        isAttacking = true;
    } else {
        SetAnimation(aniNormal, true, false, 0.1f);
    }
}

// Shares timerAttack with Attack, so a shot delays the next blast and the other way round.
void Boss1::Attack2() {
    FaceHero();
    if (now() < timerAttack + timeAttack) return;
    SetAnimation(aniAtk2);
    PlaySound(TypeClip::boss1Atk2);
    isAttacking = true;
}

// ---------------------------------------------------------------- attacks

void Boss1::Shoot() {
    // A skill may have left its own damage in `attack`.
    attack = attackLevel;
    FB_ASSERT(bulletAkt1, "the boss template names its shot");
    Object& shot = world().pool().spawn(*bulletAkt1, PointOr(posAtk1));
    shot.transform().setLocalScale({PieceScale(), PieceScale()});
    Own(shot);
    Object* hero = target();
    Vec2 p = hero ? hero->transform().position() : transform().position();
    Vec2 b = shot.transform().position();
    Vec2 dir{p.x - b.x, p.y + 1 - b.y};
    // The flight time comes from the distance to the hero's position, while the direction aims one
    // unit above it. At 20 units per second, 10 units take 0.5 seconds; the floor of 0.02 keeps
    // the time above zero when the shot spawns on its target.
    float time = std::max(distance(b, p) / kShotSpeed, 0.02f);
    if (auto* control = shot.getComponent<BulletControl>()) control->Move(dir, time, kShotRange);
}

void Boss1::Blast() {
    attack = attackLevel;
    FB_ASSERT(bulletAkt2, "the boss template names its blast");
    Object& blast = world().pool().spawn(*bulletAkt2, PointOr(posAtk2), isFlipChar);
    blast.transform().setLocalScale({PieceScale(), PieceScale()});
    Own(blast);
}

void Boss1::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    // Several animations send the same event name, so the animation decides what is launched.
    if (e.name == eventAtt1) {
        if (anim == aniAtt) Shoot();
        else if (anim == aniAtk2) Blast();
        else if (anim == aniSkill13) startRoutine("skill1", Skill1());
    } else if (e.name == eventAtt2) {
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
    }
}

void Boss1::State_Complete(const TrackEntry& entry) {
    const std::string& anim = entry.animationName();
    // Must come before the isDead test: the boss is already dead when this animation ends, and the
    // split would never happen after it.
    if (anim == aniDie) {
        Split();
        return;
    }
    if (isDead) return;
    if (anim == aniAtt || anim == aniAtk2) {
        timerAttack = now();
        SetAnimation(aniNormal, true, false, 0.1f);
        isAttacking = false;
    } else if (anim == aniSkill11) {
        // Skill 1 runs start, loop, end. The loop has no branch here because Channel ends it after
        // timeSkill1; the rocks are then released by the event in aniSkill13.
        SetAnimation(aniSkill12, true, false, 0.1f);
        PlaySound(TypeClip::boss1Skill11, 0.6f, true);
        startRoutine("channel", Channel());
    } else if (anim == aniSkill13 || anim == aniSkill22) {
        SetAnimation(aniNormal, true, false, 0.1f);
        isAttacking = false;
    } else if (anim == aniSkill21) {
        startRoutine("skill2", Skill2());
    }
}

Routine Boss1::Channel() {
    co_await WaitSeconds{timeSkill1};
    // The boss may have died during the wait, and the death animation must not be replaced.
    if (isDead) co_return;
    SetAnimation(aniSkill13, false, false, 0.1f);
    if (SoundManager* s = SoundManager::Ins()) s->StopClip(TypeClip::boss1Skill11);
}

Routine Boss1::Skill1() {
    for (size_t i = 0; i < posSkill1.size(); ++i) {
        // The pieces are started without a name, so StopSkills does not stop them by name; each
        // checks isDead for itself after its one-frame wait. Three points start rocks at 0, 0.3
        // and 0.6 seconds, and the timer is stamped at 0.9.
        startRoutine(Piece(i));
        co_await WaitSeconds{0.3f};
    }
    timerSkill1 = now();
}

Routine Boss1::Piece(size_t i) {
    co_await NextFrame{};
    if (isDead || !bulletSkill1 || i >= posSkill1.size()) co_return;
    Object& rock = world().pool().spawn(*bulletSkill1, PointOr(posSkill1[i]), transform().worldFlipped());
    if (auto* piece = rock.getComponent<Boss1Skill1>()) piece->Show();
    attack = attackSkill1Level;
    Own(rock);
}

Routine Boss1::Skill2() {
    notTakeHit = true;
    if (parentHeal) parentHeal->setActive(false);
    Object* hero = target();
    // The offset to the hero is taken once, so the eruptions do not follow a hero who moves away.
    // With a distance of 5 and the hero on the left, s is -5 and a spawn point at x 9 erupts at x
    // 4.
    float s = hero ? GetDistance() : 0.0f;
    if (hero && hero->transform().position().x < transform().position().x) s = -s;
    for (size_t i = 0; i < posSkill1.size(); ++i) {
        if (effectSkill2) {
            Vec2 p = PointOr(posSkill1[i]) + Vec2{s, 0};
            Object& fx = world().pool().spawn(*effectSkill2, p);
            if (auto* eruption = fx.getComponent<Boss1Skill2>()) eruption->Play();
            fx.transform().setLocalScale({PieceScale(), PieceScale()});
            attack = attackSkill2Level;
            Own(fx);
        }
        co_await WaitSeconds{0.4f};
    }
    // The boss comes up at the second-last eruption: index 3 of 5 points. The size test matters
    // because size() - 2 is unsigned and would wrap with fewer than two. The move comes before the
    // rise animation, so the boss rises at the new place.
    if (posSkill1.size() >= 2) {
        Vec2 to = PointOr(posSkill1[posSkill1.size() - 2]) + Vec2{s, 0};
        transform().setPosition(to);
    }
    if (!isDead) SetAnimation(aniSkill22, false, false, 0.1f);
    PlaySound(TypeClip::boss1Skill21);
    if (parentHeal) parentHeal->setActive(false);
    notTakeHit = false;
    timerSkill2 = now();
}

void Boss1::StopSkills() {
    stopRoutine("skill1");
    stopRoutine("skill2");
    stopRoutine("channel");
    // The channel sound is started looping and is normally ended by Channel; with that routine
    // stopped, it has to be ended here.
    if (SoundManager* s = SoundManager::Ins()) s->StopClip(TypeClip::boss1Skill11);
}

// ---------------------------------------------------------------- hits, death and split

Routine Boss1::OnTakeDamage(DamageAttack damage) {
    if (!Wound(damage)) co_return;
    EnemyLevel& lvl = enemy_level::get();
    if (damage.damage > 0) isCanUsingSkill2 = true;
    if (!isDead) co_return;
    world().tweens().kill(&transform());
    if (Rigidbody2D* b = body()) world().tweens().kill(b);
    // The first death takes countDead from 0 to 1 and only starts the death animation, whose
    // completion calls Split. A copy goes from 1 to 2 and leaves at once, without that animation.
    ++countDead;
    StopSkills();
    if (countDead > 1) {
        PlaySound(TypeClip::boss1Die);
        lvl.DoSlowmotion(2.0f);
        if (effectDie) world().pool().spawn(*effectDie, transform().position() + Vec2{0, 2});
        HideTriggers();
        lvl.ThrowCoinInMap(*this);
        PostKillEvents();
        // Recycling comes last because the steps above still use this boss and its position.
        world().pool().recycle(object());
        co_return;
    }
    SetAnimation(aniDie);
}

void Boss1::Split() {
    PlaySound(TypeClip::boss1Die);
    if (effectDie) world().pool().spawn(*effectDie, transform().position() + Vec2{0, 2});
    EnemyPrefab* list = EnemyPrefab::Ins();
    const Template* t = list ? list->GetEnemy(EnemyType::boss1, false) : nullptr;
    if (t) {
        // No kill is posted for the boss on this path; each copy posts its own when it dies.
        enemy_level::get().AddCountEnemy(1);  // two copies replace one boss
        for (float dx : {-2.0f, 2.0f}) {
            Object& o = world().pool().spawn(*t, transform().position() + Vec2{dx, 0});
            if (auto* copy = o.getComponent<Boss1>()) {
                // Init sets the full values for the level, so it has to run before SetupChild
                // halves them.
                copy->Init(level, EnemyType::boss1, 0, 0, false);
                copy->SetupChild();
            }
        }
    } else {
        // No copies to make: this death is the last one.
        enemy_level::get().ThrowCoinInMap(*this);
        PostKillEvents();
    }
    world().pool().recycle(object());
}

}  // namespace fb
