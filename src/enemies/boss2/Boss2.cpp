/*
 * Drives a boss that throws, jumps, summons minions and sets off eruptions. MovementAndAttack
 * chooses an animation, animation events release the attack, and completions stamp the cooldowns
 * and return to idle. Minions feed back into the choice: Summon raises countEnemySkill1, the
 * KillEnemyBoss2 event lowers it, and clearing the last one may unlock skill 2. Low health unlocks
 * it as well. `attack` is shared, so each attack sets it before it can strike.
 */
#include "enemies/boss2/Boss2.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventDispatcher.h"
#include "core/flow/GameManager.h"
#include "enemies/boss2/Boss2Parts.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- set-up

void Boss2::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    BossFight::Init(lv, type, attack1, hp1, isMiniboss);
    attackSkill1Level = GameManager::GetDamage(lv, attackSkill1);
    attackSkill2Level = GameManager::GetDamage(lv, attackSkill2);
    if (barHeal) barHeal->fill = 1;
    if (parentHeal) parentHeal->setActive(false);
}

void Boss2::onActivated() {
    BossFight::onActivated();
    // Puts the last use one full cooldown in the past, so both skills are ready from game time 0:
    // with a cooldown of 10, -10 + 10 = 0.
    timerSkill1 = -cooldownSkill1;
    timerSkill2 = -cooldownSkill2;
    // A reused boss starts afresh: minions removed by a restart or by the level bounds
    // never reported their death, so the count is not carried over.
    countEnemySkill1 = 0;
    canUsingSkill2 = false;
    isChangeAtk = false;
}

void Boss2::onStart() {
    BossFight::onStart();
    EventDispatcher::Instance().RegisterListener(
        EventID::KillEnemyBoss2, [this](const std::any&) { OnMinionKilled(); }, this);
}

void Boss2::OnMinionKilled() {
    const int before = countEnemySkill1;
    countEnemySkill1 = std::max(0, countEnemySkill1 - 1);
    // Rolls only when the count falls from 1 to 0, with an even chance. Going from 2 to 1 rolls
    // nothing, and a report at 0 leaves the count at 0.
    if (before == 1 && Random::global().value01() >= 0.5f) canUsingSkill2 = true;
}

// ---------------------------------------------------------------- decision

void Boss2::MovementAndAttack() {
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDamage || isDead || isAttacking || isFall || !canStart) return;
    const float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetXAtt) {
        Chase();
        return;
    }
    FaceHero();
    // Summoning goes before the normal attacks and is allowed with one minion still counted, so
    // two can be out together.
    if (countEnemySkill1 <= 1 && now() >= timerSkill1 + cooldownSkill1) {
        SetAnimation(aniSkill1);
        PlaySound(TypeClip::boss2NiemChu);
        isAttacking = true;
    } else if (d < offsetAtk2) {
        Attack();
    } else {
        Idle();
    }
    // Unlike a summon, this skill has to be unlocked first. The flag is cleared only when the
    // skill starts, so a request made during the cooldown waits for it to end.
    if (!canUsingSkill2) return;
    if (now() >= timerSkill2 + cooldownSkill2) {
        canUsingSkill2 = false;
        SetAnimation(aniSkill2);  // replaces whatever was started above
        PlaySound(TypeClip::boss2NiemChu);
        isAttacking = true;
    } else if (!isAttacking) {
        // One more look at the attacks, only when the first one started nothing.
        if (d < offsetAtk2) Attack();
        else Idle();
    }
}

void Boss2::Attack() {
    FaceHero();
    const bool slam = isChangeAtk;
    // Because the turn passes even on a failed try, the second look in MovementAndAttack tests the
    // other attack in the same pass: a throw that is not ready can be followed at once by the
    // slam.
    isChangeAtk = !isChangeAtk;  // advances whether or not the attack is ready
    const bool ready = slam ? now() >= timerAttack2 + cooldownAttack2 : now() >= timerAttack + timeAttack;
    if (!ready) {
        Idle();
        return;
    }
    SetAnimation(slam ? aniAtk21 : aniAtt);
    PlaySound(slam ? TypeClip::boss2Atk2 : TypeClip::boss2Atk1);
    isAttacking = true;
}

// ---------------------------------------------------------------- attacks

void Boss2::Throw() {
    attack = attackLevel;
    if (!bulletAtk1) return;
    Object& blast = world().pool().spawn(*bulletAtk1, PointOr(posAtk1));
    Own(blast);
    Object* hero = target();
    // Without a hero the blast's target is its own position: it stays there for kBlastFlight and
    // is then recycled.
    const Vec2 to = hero ? hero->transform().position() + Vec2{0, 1} : blast.transform().position();
    // The blast may be gone before the flight ends. The callback holds only this life reference,
    // not the boss, so it does not depend on the boss either.
    LifeRef<Object> life(&blast);
    world().tweens().move(blast.transform(), to, kBlastFlight).onComplete([life] {
        if (Object* o = life.get()) o->world().pool().recycle(*o);
    });
}

void Boss2::Jump() {
    attack = 0;  // the take-off does no harm; the landing sets the attack
    FaceHero();
    const float dx = heroX() < transform().position().x ? -offsetJumpAtk2 : offsetJumpAtk2;
    // setRelative makes dx a distance instead of a target x: with offsetJumpAtk2 at 5, a boss at x
    // 8 facing a hero on its left heads for x 3.
    world().tweens().moveX(transform(), dx, timeJump).setRelative().onComplete([this] {
        if (!isDead) SetAnimation(aniAtk22, false, false, 0.05f);
    });
}

void Boss2::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (e.name == eventAtt1) {
        if (anim == aniAtt) Throw();
        else if (anim == aniSkill1) startRoutine("summon", Summon());
        else if (anim == aniSkill2) startRoutine("eruptions", Eruptions());
    } else if (e.name == eventAtt2) {
        if (anim == aniAtk21) Jump();
    } else if (e.name == eventMoveEnd) {
        world().tweens().kill(&transform());
    }
}

void Boss2::State_Complete(const TrackEntry& entry) {
    const std::string& anim = entry.animationName();
    // Tested before isDead, since the boss is dead by the time this animation completes and
    // EnemyDie would not be reached.
    if (anim == aniDie) {
        EnemyDie();
        return;
    }
    if (isDead) return;
    if (anim == aniAtt) {
        timerAttack = now();
        AttackToIdle();
    } else if (anim == aniAtk21) {
        // The slam lands: half of them stun, and the landing strikes with the boss's attack.
        isShock = Random::global().value01() >= 0.5f;
        attack = attackLevel;
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(true);
    } else if (anim == aniAtk22) {
        // Closes the strike opened at the end of aniAtk21: the trigger and the stun are switched
        // off together. isAttacking stays up across both halves, because only this one goes to
        // AttackToIdle.
        PlaySound(TypeClip::boss2FootStep);
        isShock = false;
        if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
        timerAttack2 = now();
        AttackToIdle();
    } else if (anim == aniSkill1) {
        timerSkill1 = now();
        AttackToIdle();
    } else if (anim == aniSkill2) {
        timerSkill2 = now();
        AttackToIdle();
    }
}

Routine Boss2::Summon() {
    ++countEnemySkill1;
    attack = attackSkill1Level;
    World& w = world();
    if (const Template* fx = enemy_level::get().efectSpawnEnemy) w.pool().spawn(*fx, transform().position());
    if (!effectSkill1) co_return;
    const Vec2 spot = PointOr(posSkill.empty() ? Ref<Object>() : posSkill[0]);
    Object& o = w.pool().spawn(*effectSkill1, spot);
    auto* minion = o.getComponent<EnemyCloseFight>();
    if (!minion) co_return;
    minion->SetStart(false);
    LifeRef<EnemyCloseFight> life(minion);
    // The shares are worked out now and passed by value, so the delayed start reads nothing from
    // the boss. The lambda captures nothing for a similar reason: a coroutine keeps its
    // parameters, but captures would go with the lambda object.
    const float a = kMinionShare * attackStart, h = kMinionShare * hpStart;
    // The minion's own start: it stands up even when this boss dies meanwhile.
    auto rise = [](LifeRef<EnemyCloseFight> m, float attack1, float hp1) -> Routine {
        co_await WaitSeconds{0.1f};
        EnemyCloseFight* e = m.get();
        // A minion removed during the 0.1 second wait is neither initialised nor added to the
        // level's enemy count.
        if (!e) co_return;
        e->Init(1, EnemyType::boss2, attack1, hp1, false);
        enemy_level::get().AddCountEnemy(1);
    };
    // The routine belongs to the GameManager, or else to the minion, so stopping "summon" when the
    // boss dies does not stop it.
    if (GameManager* gm = GameManager::Ins()) gm->startRoutine(rise(life, a, h));
    else minion->startRoutine(rise(life, a, h));
}

Routine Boss2::Eruptions() {
    attack = attackSkill2Level;
    // At most three eruptions, at 0, 0.4 and 0.8 seconds; with two points there are two.
    for (size_t i = 0; i < std::min<size_t>(3, posSkill.size()); ++i) {
        if (isDead) co_return;
        if (effSkill2) {
            Object& fx = world().pool().spawn(*effSkill2, PointOr(posSkill[i]), isFlipChar);
            if (auto* e = fx.getComponent<Boss2Skill2>()) e->Show();
            Own(fx);
        }
        co_await WaitSeconds{0.4f};
    }
}

// ---------------------------------------------------------------- hits and death

Routine Boss2::OnTakeDamage(DamageAttack damage) {
    if (!Wound(damage)) co_return;
    EnemyLevel& lvl = enemy_level::get();
    // Each wound at or below this share of health sets the flag again, so a weakened boss keeps
    // repeating skill 2 as its cooldown allows. For a share of 0.5 and 1000 hit points, that
    // starts at 500.
    if (currentHP <= kSkill2Health * hp) canUsingSkill2 = true;
    if (!isDead) co_return;
    // A jump in progress must not carry the dead boss on or finish by starting the landing.
    world().tweens().kill(&transform());
    stopRoutine("eruptions");
    stopRoutine("summon");
    lvl.DoSlowmotion(2.0f);
    lvl.ThrowCoinInMap(*this);
    SetAnimation(aniDie);
    HideTriggers();
    lvl.ThrowCoinInMap(*this);  // this boss rolls its drop twice
    // The kill is posted at the fatal hit; EnemyDie follows when the death animation completes.
    PostKillEvents();
}

}  // namespace fb
