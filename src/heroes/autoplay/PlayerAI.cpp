/*
 * Each frame takes one of three courses for a hostile hero: spend an attack, run, or stand. The
 * checks come in that order, so a due attack goes ahead of walking. Orders go to the PlayerControl
 * on the same object, looked up once and kept in hero_, and the main hero is asked for afresh each
 * frame.
 */
#include "heroes/autoplay/PlayerAI.h"

#include <algorithm>
#include <cmath>

#include "heroes/player/PlayerControl.h"
#include "platform/base/Random.h"
#include "platform/scene/Object.h"

namespace fb {

PlayerControl* PlayerAI::hero() {
    if (!hero_) hero_ = Ref<PlayerControl>(object().getComponent<PlayerControl>());
    return hero_.get();
}

// Compares with hero_ directly, so hero() has to run first, as it does in onUpdate; otherwise a
// copy that is itself the main hero would not be ruled out.
PlayerControl* PlayerAI::target() const {
    PlayerControl* m = PlayerControl::Main();
    return m && m != hero_.get() && !m->isDead && m->object().activeInHierarchy() ? m : nullptr;
}

void PlayerAI::onStart() {
    Ref<PlayerControl> self(hero());
    invoke(kLifetime, [self] {
        if (PlayerControl* p = self.get()) {
            p->SetDie();
            p->SetAnimation(p->aniNormal, true, false, 0.1f);
        }
    });
}

void PlayerAI::onUpdate() {
    PlayerControl* h = hero();
    if (!h || !h->isEnemy || !h->canChangeAni || h->isDead || h->isShocked || h->isCatching) return;
    PlayerControl* m = target();
    const float now = static_cast<float>(world().time().time);
    // The later of the two times starts the wait: with timerAtk 10, lastDecision_ 12 and
    // cooldownAtk 3, the next attack is due at 15.
    const float since = now - std::max(h->timerAtk, lastDecision_);
    if (m && since >= cooldownAtk && !h->isAttacking && !h->isSkill) {
        // 70%: a combo of 1 .. 4 steps; else one of the main hero's skills.
        Random& rng = Random::global();
        if (rng.value01() > 0.3f) {
            const int r = rng.rangeInclusive(1, 4);
            for (int i = 0; i < r; ++i) h->NormalAttack();
        } else {
            h->UseSkill(rng.rangeInclusive(0, std::max(0, m->maxSkill - 1)));
        }
        lastDecision_ = now;  // a refused press waits out the cooldown too
    } else if (m && std::fabs(m->transform().position().x - h->transform().position().x) >= offsetXAtk) {
        // kRun is the same on both sides, so the flip is the one call here that depends on where
        // the main hero stands.
        h->FlipCharacter(!(m->transform().position().x > h->transform().position().x));
        h->MoveHorizontal(kRun);
    } else {
        // Close (or nobody to walk to): no walking request, so it stands still.
        h->MoveHorizontal(0);
        if (!h->isAttacking && !h->isSkill) h->SetAnimation(h->aniNormal, true, false, 0.1f);
    }
}

}  // namespace fb
