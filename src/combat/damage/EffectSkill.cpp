/*
 * Runs pooled skill effects from skeleton notifications: Play starts the main animation, events
 * open or close colliders or start the explosion, and a completed animation leads on to the main
 * one or to Recycle. Listeners are attached in onStart, while Recycle and onDeactivated put
 * collider and figure state back for the next use. Subclasses swap in three hitbox objects or add
 * a choice by facing, and CollisionSkill separately spawns a growing spark on enemy contact.
 */
#include "combat/damage/EffectSkill.h"

#include "core/layers/LayerNames.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- effect

SkeletonAnimation* EffectSkill::figure() {
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

void EffectSkill::onStart() {
    ownCollider_ = Ref<Collider>(object().getComponent<Collider>());
    SkeletonAnimation* fig = figure();
    if (!fig) return;
    // OnComplete handles both the intro and the main animation; the other branch serves looping or
    // kept effects, which need only the handover from the intro.
    if (autoKill && !isLoop)
        fig->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) { OnComplete(*n.entry); });
    else if (!aniStart.empty())
        fig->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            if (n.entry->animationName() == aniStart) Play();
        });
    fig->listen(*this, AnimationEventType::Event, [this](const AnimationNotification& n) { OnEffectEvent(n.event); });
}

void EffectSkill::onActivated() {
    if (isLoop) invoke(timeLoop, [this] { Recycle(); });
}

void EffectSkill::Play() {
    if (SkeletonAnimation* fig = figure()) fig->setAnimation(0, nameAni, isLoop);
}

void EffectSkill::Play(const Transform& like) {
    transform().setFlipped(like.flipped());
    Play();
}

// An empty event name switches its reaction off. eventCall opens the collider on this object,
// whereas eventEnd closes box, which may be a different one.
void EffectSkill::OnEffectEvent(const AnimationEvent& e) {
    if (!eventCall.empty() && e.name == eventCall) {
        if (Collider* c = object().getComponent<Collider>()) c->setEnabled(true);
    }
    if (!eventBoomb.empty() && e.name == eventBoomb) startRoutine("Boomb", Boomb());
    if (!eventEnd.empty() && e.name == eventEnd && box) box->setEnabled(false);
}

void EffectSkill::OnComplete(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == nameAni && autoKill && !isLoop) Recycle();
    else if (!aniStart.empty() && name == aniStart) Play();
}

Routine EffectSkill::Boomb() {
    co_await WaitSeconds{timeDelayCallback};
    // onDeactivated makes the figure visible again; otherwise the next pooled use would start
    // unseen.
    if (SkeletonAnimation* fig = figure(); fig && fig->skeleton()) fig->skeleton()->visible = false;
    if (effectBoomb) world().pool().spawn(*effectBoomb, transform().position(), transform().flipped());
    // Goes to the pool directly, so the explosion ends the effect even when autoKill is off.
    world().pool().recycle(object());
}

void EffectSkill::Recycle() {
    if (box) box->setEnabled(true);
    world().tweens().kill(&transform());
    if (autoKill) world().pool().recycle(object());
}

void EffectSkill::onDeactivated() {
    // Closing on the way out is what lets the next use start shut until eventCall.
    if (disableBoxInStart)
        if (Collider* c = object().getComponent<Collider>()) c->setEnabled(false);
    if (SkeletonAnimation* fig = figure(); fig && fig->skeleton()) fig->skeleton()->visible = true;
}

// ---------------------------------------------------------------- three-hitbox effect

void EffectSkillTrigger::OnEffectEvent(const AnimationEvent& e) {
    // The base handler is not called, so eventCall and eventBoomb do nothing here, and eventEnd
    // closes the three hitboxes instead of box.
    for (int k = 0; k < 3; ++k)
        if (!eventStart[k].empty() && e.name == eventStart[k] && atkTrigger[k]) atkTrigger[k]->setActive(true);
    if (!eventEnd.empty() && e.name == eventEnd)
        for (auto& t : atkTrigger)
            if (t) t->setActive(false);
}

// ---------------------------------------------------------------- hero 2's fourth skill

void EffectSkill4Player2::Play(const Transform& like) {
    transform().setFlipped(like.flipped());
    const bool left = like.flipped();
    if (par[0]) par[0]->setActive(!left);
    if (par[1]) par[1]->setActive(left);
    // The qualified name is needed because this class's Play(like) hides the overload without
    // arguments.
    EffectSkill::Play();
}

// ---------------------------------------------------------------- impact spark

void CollisionSkill::onTriggerBegin(Collider& other) {
    if (!effect || other.object().layer() != kLayerEnemy) return;
    Object& spark = world().pool().spawn(*effect, transform().position());
    // Resets the scale, since a reused spark may still have the 0.3 its last tween ended on.
    spark.transform().setLocalScale({0.15f, 0.15f});
    Ref<Object> keep(&spark);
    world().tweens().scale(spark.transform(), {0.3f, 0.3f}, duration).onComplete([keep] {
        if (Object* o = keep.get()) o->world().pool().recycle(*o);
    });
}

}  // namespace fb
