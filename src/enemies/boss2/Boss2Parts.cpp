/*
 * Runs two pooled attack objects that, once started, end their own lives. An eruption replays its
 * clip on each Show, and the listener set in onCreated recycles it when that clip completes. The
 * blast turns from flight to mark on its first contact with the hero, and its Cling routine
 * recycles it. isOnce_ records that turn: it is cleared at both ends of a pooled life and can be
 * read through clung().
 */
#include "enemies/boss2/Boss2Parts.h"

#include "core/flow/Config.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

// ---------------------------------------------------------------- eruption

SkeletonAnimation* Boss2Skill2::figure() {
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

void Boss2Skill2::onCreated() {
    if (SkeletonAnimation* f = figure())
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            // The active check keeps an object that is already back in the pool from being
            // recycled a second time.
            if (n.entry->animationName() == ani1 && object().activeInHierarchy()) world().pool().recycle(object());
        });
}

void Boss2Skill2::Show() {
    SkeletonAnimation* f = figure();
    if (!f) return;
    if (f->state()) f->state()->clearTrack(0);
    f->setAnimation(0, ani1, false, 0);
}

// ---------------------------------------------------------------- thrown blast

void Boss2EffectAtk1::onActivated() {
    isOnce_ = false;
    // Cling turns the collider off at the end of a use, so a reused blast needs it on again to
    // hit.
    if (auto* c = object().getComponent<Collider>()) c->setEnabled(true);
    if (auto* f = object().getComponentInChildren<SkeletonAnimation>(true)) f->setAnimation(0, aniFly, true, 0);
}

void Boss2EffectAtk1::onDeactivated() { isOnce_ = false; }

void Boss2EffectAtk1::onTriggerBegin(Collider& other) {
    if (isOnce_ || !other.object().compareTag(Config::TAG_PLAYER)) return;
    Object& hero = other.object();
    isOnce_ = true;
    world().tweens().kill(&transform());  // it flies no further
    // The hero's follow point (the camera's target) is a child of its object.
    Object* follow = hero.findChild("posFollow");
    if (!follow) follow = &hero;
    transform().setPosition(follow->transform().position());
    object().setParent(follow, true);
    if (auto* f = object().getComponentInChildren<SkeletonAnimation>(true)) f->setAnimation(0, aniCling, true, 0.1f);
    startRoutine("cling", Cling());
}

Routine Boss2EffectAtk1::Cling() {
    co_await NextFrame{};  // the hit of this contact is dealt; the mark strikes no more
    if (auto* c = object().getComponent<Collider>()) c->setEnabled(false);
    co_await WaitSeconds{timeDestroy};
    world().pool().recycle(object());
}

}  // namespace fb
