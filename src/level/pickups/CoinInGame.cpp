/*
 * Carries a pickup from throw to recycling. `ThrowCoin` launches the body and starts two timers,
 * one that makes it collectable and one that removes it. A touch reported by the child collider
 * leads to `GetCoin`, which pays coins or starts a buff and returns the object to the pool.
 * `isTake` guards this path, and activation resets it for the next use.
 */
#include "level/pickups/CoinInGame.h"

#include "core/art/GameArt.h"
#include "core/sound/SoundManager.h"
#include "heroes/player/PlayerControl.h"
#include "level/pickups/UIItemBuff.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
constexpr int kPickupCollectorLayer = 2;  // the hero's pickup collider
}  // namespace

void CoinInGame::onCreated() { body_ = Ref<Rigidbody2D>(object().getComponent<Rigidbody2D>()); }

void CoinInGame::onActivated() {
    // Pooled pickups are reused, so timers left from an earlier throw must go; an old removal
    // timer could otherwise recycle the pickup early in its new life.
    stopAllRoutines();
    isTake = true;
    if (eff) eff->setActive(false);
}

void CoinInGame::ThrowCoin() {
    if (Rigidbody2D* b = body_.get()) {
        b->setKinematic(false);
        Random& rng = Random::global();
        float r1 = rng.range(-2.0f, 2.0f);
        float r2 = rng.range(3.0f, 4.0f);
        // The sideways impulse lies between -4 and 4 and the upward one between 3 and 4; r1 = 1.5
        // gives 3 to the right.
        b->addImpulse({2.0f * r1, r2});
    }
    invoke(kFlight, [this] {
        isTake = false;
        if (eff) eff->setActive(true);
    });
    // Counted from the throw, not the landing: with the default 6 s and 0.5 s of flight, the
    // pickup can be collected for 5.5 s.
    invoke(timeDestroy, [this] { world().pool().recycle(object()); });
}

void CoinInGame::GetCoin() {
    // Refuses touches during the flight as well as a second touch after collection, so one pickup
    // pays once.
    if (isTake) return;
    isTake = true;
    if (Rigidbody2D* b = body_.get()) b->setKinematic(true);
    PlayerControl* hero = PlayerControl::Main();
    SoundManager* sound = SoundManager::Ins();
    UIItemBuff* buffs = UIItemBuff::Ins();
    switch (itemDrop) {
        case TypeItemDrop::coin:
            valueCoin = kCoinValue;
            if (hero) hero->coinCollect += kCoinValue;
            ShowText();
            break;
        case TypeItemDrop::damage:
            if (sound) sound->PlayClip(TypeClip::itemPick);
            if (buffs) buffs->StartBuffDamage();
            break;
        case TypeItemDrop::shield:
            if (sound) sound->PlayClip(TypeClip::itemPick);
            if (buffs) buffs->StartBuffShield();
            break;
        case TypeItemDrop::hp:
            if (sound) sound->PlayClip(TypeClip::itemPick);
            if (buffs) buffs->StartBuffHp();
            break;
    }
    // Called before the recycle, while the object still stands where it was collected.
    if (onCollected) onCollected(object().transform().position());
    world().pool().recycle(object());
}

// Shows no text: it stops the body and sets the sprite upright.
void CoinInGame::ShowText() {
    if (Rigidbody2D* b = body_.get()) {
        b->setVelocity({0, 0});
    }
    object().transform().setLocalAngle(0);
}

void CoinInGame::draw(Painter& p) {
    Vec2 at = object().transform().position();
    p.setSpace(Space::World);
    p.setLayer("Enemy");
    p.setOrder(50);
    if (!isTake) p.glow(at, 0.45f, {1.0f, 0.85f, 0.3f, 0.35f});
    Sprites::draw(sprite, p, {at.x - 0.25f, at.y - 0.25f, 0.5f, 0.5f});
}

void PickupTouch::onTriggerBegin(Collider& other) {
    if (other.object().layer() != kPickupCollectorLayer) return;
    if (Object* parent = object().parent())
        if (CoinInGame* c = parent->getComponent<CoinInGame>()) c->GetCoin();
}

}  // namespace fb
