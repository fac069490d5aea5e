/*
 * Runs a summoned ally in a fixed order each frame: choose a target, measure the horizontal
 * distance to it, then attack, wait or run. ChooseTarget sets target_, canAttack_ and offsetX_
 * together, and the rest of the frame relies on the three agreeing. Init has to come first, since
 * it supplies the enemy layer that the search filters by. Attacks and movement are requests to the
 * PlayerControl on the same object.
 */
#include "heroes/autoplay/PlayerAIAutoAtk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/layers/LayerNames.h"
#include "platform/base/Assert.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {

// No GameManager counts as not playing, so the ally then gets no orders.
bool playing() {
    GameManager* gm = GameManager::Ins();
    return gm && gm->gameState == GameState::playing;
}

// A target worth walking to: alive and in the scene.
bool live(const BaseCharacterController* c) { return c && !c->isDead && c->object().activeInHierarchy(); }

}  // namespace

PlayerControl* PlayerAIAutoAtk::hero() {
    if (!hero_) hero_ = Ref<PlayerControl>(object().getComponent<PlayerControl>());
    return hero_.get();
}

void PlayerAIAutoAtk::Init() {
    PlayerControl* h = hero();
    FB_ASSERT(h, "an ally's driver sits next to its hero's PlayerControl");
    Ref<PlayerControl> self(h);
    // The callback checks its Ref before use, so a hero that is gone by then is skipped.
    invoke(kLifetime, [self] {
        if (PlayerControl* p = self.get()) {
            p->SetDie();
            p->SetAnimation(p->aniNormal, true, false, 0.1f);
        }
    });
    layerEnemy = layerBit(kLayerEnemy);
    h->moveSpeed2 = 3.3f;
    h->isAI = true;
    h->InitAI();
    h->SetAnimation(h->aniNormal, true, true, 0.1f);
    h->canChangeAni = true;
    // The main hero is the starting target, paired with the wider waiting distance, until
    // ChooseTarget finds an enemy.
    target_ = Ref<BaseCharacterController>(PlayerControl::Main());
    offsetX_ = offsetXPlayer;
}

BaseCharacterController* PlayerAIAutoAtk::findEnemy(const PlayerControl& h) const {
    std::vector<Collider*> hits;
    const Vec2 at = h.transform().position();
    Physics::of(world()).overlapBoxAll(at, sizeBoxCheckTarget, hits, QueryFilter(layerEnemy));
    BaseCharacterController* best = nullptr;
    float bestDistance = 1e9f;
    for (Collider* c : hits) {
        // The collider may sit on a child object, so this climbs to the nearest ancestor with a
        // controller. If the root has none either, e is null and live() rejects it.
        Object* o = &c->object();
        while (o->parent() && !o->getComponent<BaseCharacterController>()) o = o->parent();
        auto* e = o->getComponent<BaseCharacterController>();
        if (!live(e) || e == &h) continue;
        // Height is ignored: an ally at x 2 is 3 away from an enemy at x 5. On a tie the earlier
        // hit stays, so several colliders of one character do no harm.
        const float d = std::fabs(o->transform().position().x - at.x);
        if (d < bestDistance) bestDistance = d, best = e;
    }
    return best;
}

// The target of this frame. With no enemy counted by the level the target stays; a
// target that died or left the scene gives way to the main hero.
void PlayerAIAutoAtk::ChooseTarget(PlayerControl& h) {
    const HeroLevel* level = HeroLevel::Ins();
    if (!level || level->countEnemy() <= 0) {
        // offsetX_ stays as it was too, so an ally still following a living enemy keeps the attack
        // distance without attacking.
        canAttack_ = false;
    } else if (BaseCharacterController* enemy = findEnemy(h)) {
        target_ = Ref<BaseCharacterController>(enemy);
        canAttack_ = true;
        offsetX_ = offsetXAtk;
    } else {
        target_ = Ref<BaseCharacterController>(PlayerControl::Main());
        canAttack_ = false;
        offsetX_ = offsetXPlayer;
    }
    if (!live(target_.get())) {
        PlayerControl* m = PlayerControl::Main();
        // The main hero is refused if it is dead, inactive or this ally itself; the null target
        // then makes onUpdate stand still.
        target_ = Ref<BaseCharacterController>(m != &h && live(m) ? m : nullptr);
        canAttack_ = false;
        offsetX_ = offsetXPlayer;
    }
}

// Needs a target. A request of 0 turns the ally without walking; a target at the same x counts as
// being on the left.
void PlayerAIAutoAtk::Face(PlayerControl& h, float request) {
    const float tx = target_->transform().position().x;
    h.FlipCharacter(!(tx > h.transform().position().x));
    h.MoveHorizontal(request);
}

// Half the time a combo of 1 .. maxComboAttack - 1 steps (at least one), else a skill.
void PlayerAIAutoAtk::Attack(PlayerControl& h) {
    Random& rng = Random::global();
    if (rng.value01() > 0.5f) {
        // A maxComboAttack of 5 gives 1 to 4 presses, all made in this frame; 1 or less gives a
        // single press.
        const int r = rng.rangeInclusive(1, std::max(1, h.maxComboAttack - 1));
        for (int i = 0; i < r; ++i) h.NormalAttack();
    } else {
        h.UseSkill(rng.rangeInclusive(0, std::max(0, h.maxSkill - 1)));
    }
}

// The hero's own update runs the movement request given here on the next frame, and
// keeps a looping skill's time.
void PlayerAIAutoAtk::onUpdate() {
    PlayerControl* h = hero();
    if (!h || !playing() || h->isDead || h->isShocked || h->isCatching) return;
    ChooseTarget(*h);
    if (!target_) {
        h->MoveHorizontal(0);
        return;
    }
    const float dx = std::fabs(target_->transform().position().x - h->transform().position().x);
    if (dx < offsetX_) {
        if (canAttack_) {
            // Leaves before the cooldown check, so a running attack gets no new movement request
            // and does not restart the timer.
            if (h->isAttacking || h->isSkill) return;
            const float now = static_cast<float>(world().time().time);
            if (now - timerAtk_ > cooldownAtk) {
                // The wait counts from the decision, whatever the hero makes of the request.
                timerAtk_ = now;
                Attack(*h);
                return;
            }
        }
        Face(*h, 0);
        return;
    }
    Face(*h, kRun);
}

}  // namespace fb
