/*
 * Drives a strike through timed stages: the raise and the blow move on when their animation
 * completes, while the two looped holds are ended by the HoldUp and HoldDown routines. isAttacking
 * stays set from Attack until the chain ends in State_Complete. Both holds use the routine name
 * "hold", as they follow one another.
 */
#include "enemies/variants/Enemy3.h"

#include "core/sound/SoundManager.h"
#include "platform/base/Random.h"

namespace fb {

void Enemy3::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        Idle();
        return;
    }
    ++countAttack;
    attack = attackLevel;
    notTakeHit = true;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::enemy3, 1.0f);
    if (!isDead) SetAnimation(aniAtt, false, false, 0.1f);
    isAttacking = true;
}

void Enemy3::onDeactivated() {
    // Clears the chain and the hold so that a reuse does not start halfway through a strike.
    isHoldUp = false;
    countAttack = 0;
    notTakeHit = false;
    EnemyCloseFight::onDeactivated();
}

void Enemy3::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        // A further completion of aniAtt during the hold must not start a second wait.
        if (isHoldUp) return;
        SetAnimation(aniAtkHoldUp, true, false, 0.1f);
        isHoldUp = true;
        startRoutine("hold", HoldUp());
    } else if (anim == aniAtkDown) {
        SetAnimation(aniAtkHoldDown, true, false, 0.1f);
        isHoldUp = false;
        startRoutine("hold", HoldDown());
    } else if (anim == aniAtkToStand) {
        timerAttack = now();
        const int r = Random::global().rangeInclusive(0, 99);
        const int threshold = currentHP <= hp * 0.5f ? kChainHurt : kChainHealthy;
        notTakeHit = false;
        // Attack makes the count 1 and a chained strike makes it 2, so the second strike ends here
        // whatever the roll. After the first, rolls 0 to 45 chain when healthy (46 in 100), and 0
        // to 65 when hurt (66 in 100).
        if (r > threshold || countAttack > 1) {
            // The chain ends here whatever its length, so the next attack may chain again.
            countAttack = 0;
            isAttacking = false;
            Idle();
        } else {
            FlipCharacter(heroX() >= transform().position().x);
            ++countAttack;
            SetAnimation(aniAtt, false, false, 0.1f);
        }
    } else {
        EnemyCloseFight::State_Complete(entry);
    }
}

Routine Enemy3::HoldUp() {
    co_await WaitSeconds{timeHoldUp};
    // It may have died during the wait, and the blow must not replace its death animation.
    if (isDead) co_return;
    SetAnimation(aniAtkDown, false, false, 0.1f);
    isHoldUp = false;
}

Routine Enemy3::HoldDown() {
    co_await WaitSeconds{timeHoldDown};
    if (!isDead) SetAnimation(aniAtkToStand, false, false, 0.1f);
}

}  // namespace fb
