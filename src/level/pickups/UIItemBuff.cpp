/*
 * Applies picked-up buffs to the hero and draws their remaining time. Healing acts at once; damage
 * and shield each run a tween from 1 to 0 that keeps the effect applied, feeds the badge's fill
 * and removes the effect on completion. The hero is looked up on each use instead of being stored,
 * so a missing hero is simply skipped.
 */
#include "level/pickups/UIItemBuff.h"

#include "heroes/player/PlayerControl.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/World.h"

namespace fb {

void UIItemBuff::onCreated() { Slot::claim(*this); }

void UIItemBuff::onActivated() { showDamage = showShield = false; }

PlayerControl* UIItemBuff::hero() { return PlayerControl::Main(); }

void UIItemBuff::StartBuffHp() {
    PlayerControl* h = hero();
    if (!h) return;
    h->AddtoHPPer(0.35f);
    if (h->hpItem) h->hpItem->restart();
}

void UIItemBuff::StartBuffDamage() {
    showDamage = true;
    // A second pickup replaces the countdown and starts again from full. Left running, the earlier
    // tween would end the buff at its own finish.
    damageTween_.kill();
    if (PlayerControl* h = hero())
        if (h->buffDamageItem) h->buffDamageItem->setActive(true);
    damageTween_ = world().tweens()
                       .value(object(), 1.0f, 0.0f, kBuffTime,
                              [this](float v) {
                                  // Worked out anew on each tween update from the hero's current
                                  // `attack`: 20 gives a pickup bonus of 30. It has its own share,
                                  // so setting that to 0 at the end clears just this bonus.
                                  if (PlayerControl* h = hero()) h->SetBonusAttack(HeroShare::pickup, h->attack * 150.0f / 100.0f);
                                  fillDamage = v;
                              })
                       .setEase(Ease::Linear)
                       .onComplete([this] {
                           if (PlayerControl* h = hero()) {
                               h->SetBonusAttack(HeroShare::pickup, 0);
                               if (h->buffDamageItem) h->buffDamageItem->setActive(false);
                           }
                           showDamage = false;
                       });
}

void UIItemBuff::StartBuffShield() {
    showShield = true;
    shieldTween_.kill();
    shieldTween_ = world().tweens()
                       .value(object(), 1.0f, 0.0f, kBuffTime,
                              [this](float v) {
                                  // Flag and shield object are set on every update, so the
                                  // protection is put back if something else clears it during the
                                  // countdown.
                                  if (PlayerControl* h = hero()) {
                                      h->isProtectByItem = true;
                                      if (h->shieldItem) h->shieldItem->setActive(true);
                                  }
                                  fillShield = v;
                              })
                       .setEase(Ease::Linear)
                       .onComplete([this] {
                           if (PlayerControl* h = hero()) {
                               h->isProtectByItem = false;
                               if (h->shieldItem) h->shieldItem->setActive(false);
                           }
                           showShield = false;
                       });
}

void UIItemBuff::draw(Painter& p) {
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(40);
    auto badge = [&](float x, float fill, Color c) {
        Rect r{x, 110, 56, 56};
        p.fillRect(r, Paint::solid({0, 0, 0, 0.5f}));
        // The coloured part shrinks towards the bottom edge: at fill 0.25 it starts at y = 110 +
        // 56 × 0.75 = 152 and is 14 high.
        p.fillRect({r.x, r.y + r.h * (1 - fill), r.w, r.h * fill}, Paint::solid(c));
    };
    // Each badge has a fixed place, so the shield's stays at x 96 even when no damage buff is
    // running.
    if (showDamage) badge(30, fillDamage, {1.0f, 0.35f, 0.2f, 0.85f});
    if (showShield) badge(96, fillShield, {0.3f, 0.7f, 1.0f, 0.85f});
}

}  // namespace fb
