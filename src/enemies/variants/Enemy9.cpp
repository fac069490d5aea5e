/*
 * Alternates two melee attacks and adds a running charge, each built from several animations.
 * aniAtk21 leads through its eventAtt2 to Lunge, whose tween ends in aniAtk22; the charge goes
 * from aniSkill1 to the Charge routine and, if it gets close enough, through aniSkill3, Recover
 * and aniSkill4. State_Event opens and closes the melee hitboxes, while Charge opens box 3 itself.
 * isAttacking spans a whole chain, so its last stage has to clear it.
 */
#include "enemies/variants/Enemy9.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace fb {

void Enemy9::onDeactivated() {
    isUsingSkill = false;
    EnemySkillFight::onDeactivated();
}

void Enemy9::StartSkill() {
    isAttacking = true;
    attack = 1.5f * attackLevel;
    SetAnimation(aniSkill1, false, false, 0.1f);
}

void Enemy9::Attack() {
    if (!CooldownReady()) {
        Idle();
        return;
    }
    PlaySound(TypeClip::enemy9, 0.6f);
    // The flag flips at each start, so the two attacks take turns even when one is interrupted.
    SetAnimation(usingAtk1_Or_2 ? aniAtk21 : aniAtt);
    usingAtk1_Or_2 = !usingAtk1_Or_2;
    isAttacking = true;
}

// Straight at the hero at 10 units a second, then the thrust.
void Enemy9::Lunge() {
    cantMove = true;
    attack = 1.5f * attackLevel;
    FaceHero();
    const float d = GetDistance();
    LifeRef<Enemy9> self(this);
    // 3 units take 0.3 seconds. The 0.02 floor keeps the tween from having no duration when it
    // already stands on the hero.
    world()
        .tweens()
        .moveX(transform(), transform().position().x > heroX() ? -d : d, std::max(d / 10.0f, 0.02f))
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([self] {
            Enemy9* e = self.get();
            // The tween may end after the enemy has died or gone, and then neither the hitbox nor
            // the thrust may start.
            if (!e || e->isDead) return;
            e->SetBox(1, true);
            e->SetAnimation(e->aniAtk22, false, false, 0.05f);
            e->cantMove = false;
        });
}

void Enemy9::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (DeathEvent(entry, e) || isDead) return;
    if (e.name == eventAtt1) {
        timerAttack = now();
        if (anim == aniAtt) {
            // A lunge or a charge leaves 1.5 times the damage in this field, so the plain strike
            // puts its own value back.
            attack = attackLevel;
            SetBox(1, true);
            PlaySound(TypeClip::enemy9, 0.5f);
        } else {
            SetBox(2, true);
        }
    } else if (e.name == eventAtt2) {
        Lunge();
    } else if (e.name == eventStart1) {
        // Drawn anew each time this window opens: half of the swings shock, and eventEnd1 takes
        // the flag away again.
        isShock = Random::global().value01() >= 0.5f;
        SetBox(0, true);
    } else if (e.name == eventEnd) {
        if (anim == aniAtt) SetBox(1, false);
    } else if (e.name == eventEnd1) {
        isShock = false;
        SetBox(0, false);
    } else if (e.name == eventMoveEnd) {
        SetVelocityX(0);
        if (anim == aniAtk22) {
            timerAttack = now();
            SetBox(2, false);
        }
    }
}

// Runs `offsetMoveSkill` units past where the hero stood, either way alike: the charge
// holds isAttacking (and shrugs blows off) until it ends, and ends the same way both ways.
Routine Enemy9::Charge() {
    SetAnimation(aniSkill2, true, false, 0.1f);
    isAttacking = cantMove = notTakeHit = true;
    isUsingSkill = false;
    // The direction is fixed once at the start, so a hero who gets behind it does not turn the
    // charge around.
    const float dir = transform().position().x > heroX() ? -1.0f : 1.0f;
    FlipCharacter(dir > 0);
    const float speed = offsetMoveSkill / timeMoveSkill;
    for (float t = 0; t < timeMoveSkill;) {
        co_await NextFrame{};
        if (isDead) co_return;
        // The last step is cut to the time left, so the total is offsetMoveSkill at whatever frame
        // rate: with 0.01 seconds remaining, a 0.016 second frame moves it for 0.01.
        const float dt = std::min(world().time().deltaTime, timeMoveSkill - t);
        t += dt;
        transform().translateWorld({dir * speed * dt, 0});
        // isUsingSkill lets the strike start once per charge. The loop goes on afterwards, so the
        // body keeps running while aniSkill3 plays.
        if (!isUsingSkill && GetDistance() <= strikeDistance) {
            isUsingSkill = true;
            attack = 1.5f * attackLevel;
            SetBox(3, true);
            SetAnimation(aniSkill3, false, false, 0.05f);
            timerSkill = now();
        }
    }
    timerSkill = now();
    // Blows can stagger it again once the run is over, even if the strike's recovery is still
    // playing.
    cantMove = notTakeHit = false;
    if (!isUsingSkill) EndCharge();  // a strike ends with its own recovery
}

void Enemy9::EndCharge() {
    SetBox(3, false);
    isUsingSkill = isAttacking = false;
    Idle();
}

Routine Enemy9::Recover() {
    co_await WaitSeconds{0.5f};
    timerSkill = now();
    // The strike's hitbox stays open through the half second of waiting and closes as aniSkill4
    // begins.
    SetBox(3, false);
    if (!isDead) SetAnimation(aniSkill4, false, false, 0.1f);
}

void Enemy9::State_Complete(const TrackEntry& entry) {
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) timerAttack = now();
    if (isDead) return;
    if (anim == aniAtt) {
        SetBox(0, false);
        SetBox(1, false);
        AttackToIdle();
    } else if (anim == aniAtk22) {
        timerAttack = now();
        SetBox(1, false);
        SetBox(2, false);
        Idle();
        isAttacking = false;
    } else if (anim == aniSkill1) {
        // The run starts when the wind-up completes, and Charge reads the hero's position then.
        startRoutine("charge", Charge());
    } else if (anim == aniSkill3) {
        startRoutine("recover", Recover());
    } else if (anim == aniSkill4) {
        // Restarts the skill cooldown at the very end, so the recovery does not use up part of it.
        timerSkill = now();
        SetBox(0, false);
        EndCharge();
    } else {
        EnemyCloseFight::State_Complete(entry);  // the get-up and the hurt
    }
}

}  // namespace fb
