/*
 * Runs the guard's contact handling and two self-timed skeleton effects that hand their own object
 * back to the pool. Each animated component registers its Complete listener once, under
 * listening_, while onActivated restarts the playback at every spawn that asks for it. The end of
 * the last clip recycles the object, and onDeactivated drops the tween or delayed call still
 * pending, so neither reaches the object's next use.
 */
#include "heroes/kit2/Kit2Effects.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- guard

void ProtectPlayer2::onTriggerBegin(Collider& other) {
    Object& o = other.object();
    if (o.layer() != enemyAttackLayer) return;
    // The position is read before the recycle below, while the projectile is still where it
    // touched.
    if (effect) world().pool().spawn(*effect, o.transform().position());
    if (o.compareTag("AttackEnemy") && !o.parent()) world().pool().recycle(o);
}

// ---------------------------------------------------------------- rolling boulder

SkeletonAnimation* SkillPlayer2::figure() {
    // A failed search is not remembered: it runs again on the next call, and callers must cope
    // with null.
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>());
    return figure_.get();
}

void SkillPlayer2::onStart() {
    SkeletonAnimation* a = figure();
    if (!a || listening_) return;
    listening_ = true;
    a->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
        // Completions of the first two clips are ignored, so the boulder lives until its third
        // clip has played out.
        if (n.entry->animationName() == aniSkill3) world().pool().recycle(object());
    });
}

void SkillPlayer2::onActivated() {
    if (spawnOnActivate) Spawn(transform().flipped() ? -1 : 1);
}

void SkillPlayer2::Spawn(int sign) {
    startRoutine("Sequence", Sequence());
    // The move is relative, so an earlier one left running would add its distance to this one.
    world().tweens().kill(&transform());
    world().tweens().move(transform(), {distanceMove * static_cast<float>(sign), 0}, timeMove).setRelative();
}

Routine SkillPlayer2::Sequence() {
    if (SkeletonAnimation* a = figure()) a->setAnimation(0, aniSkill1, false);
    // Each wait counts from the previous phase: with 1 and 1, the third clip starts 2 seconds
    // after the spawn.
    co_await WaitSeconds{timeChangeSkill2};
    if (SkeletonAnimation* a = figure()) a->setAnimation(0, aniSkill2, true);
    co_await WaitSeconds{timeChangeSkill3};
    if (SkeletonAnimation* a = figure()) a->setAnimation(0, aniSkill3, false);
}

void SkillPlayer2::onDeactivated() { world().tweens().kill(&transform()); }

// ---------------------------------------------------------------- three-phase blast

SkeletonAnimation* Player2EffetSkill5::figure() {
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>());
    return figure_.get();
}

void Player2EffetSkill5::onStart() {
    SkeletonAnimation* a = figure();
    if (!a || listening_) return;
    listening_ = true;
    a->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
        const std::string& name = n.entry->animationName();
        if (name == ani1) {
            if (SkeletonAnimation* f = figure()) f->setAnimation(0, ani2, false);
            third_.cancel();
            // timeWait runs from the start of ani2, not from its end.
            third_ = invoke(timeWait, [this] {
                if (SkeletonAnimation* f = figure()) f->setAnimation(0, ani3, false);
            });
        } else if (name == ani3) {
            world().pool().recycle(object());
        }
    });
}

void Player2EffetSkill5::onActivated() {
    if (playOnActivate) Play(transform().flipped() ? 180.0f : 0.0f);  // the way it was spawned
}

void Player2EffetSkill5::Play(float angle) {
    // Both bounds count as flipped. onActivated passes 180 or 0, which map back to the facing the
    // object already had.
    transform().setFlipped(angle >= 90 && angle <= 270);
    if (SkeletonAnimation* a = figure()) a->setAnimation(0, ani1, false);
}

void Player2EffetSkill5::onDeactivated() { third_.cancel(); }

}  // namespace fb
