/*
 * Plays the short lives of pooled attack pieces, from first animation to return to the pool. Each
 * piece registers its completion listener in onCreated, and that listener starts the next step or
 * recycles the object. A use begins with Show, Play or, for the blast, activation.
 */
#include "enemies/boss1/Boss1Parts.h"

#include "enemies/control/EnemyLevel.h"
#include "platform/scene/World.h"

namespace fb {

SkeletonAnimation* Boss1Part::figure() {
    // Looked up on first use and then kept; an empty result is searched for again at the next
    // call.
    if (!figure_) figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return figure_.get();
}

void Boss1Part::Play(const std::string& name) {
    if (SkeletonAnimation* f = figure()) f->setAnimation(0, name, false, 0);
}

// ---------------------------------------------------------------- skill 1 rock

void Boss1Skill1::onCreated() {
    if (SkeletonAnimation* f = figure())
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            // The listener stays with the pooled object, so a completion that arrives once the
            // rock is inactive must not start a second recycle.
            if (n.entry->animationName() != ani1 || !object().activeInHierarchy()) return;
            if (warning) warning->setActive(false);
            startRoutine("blink", BlinkAndRecycle());
        });
}

void Boss1Skill1::Show() {
    if (warning) warning->setActive(true);
    // An earlier use may have been cut off in a hidden phase of the blink or with an animation
    // still on the track.
    if (SkeletonAnimation* f = figure(); f && f->skeleton()) {
        f->skeleton()->visible = true;
        if (f->state()) f->state()->clearTrack(0);
    }
    Play(ani1);
}

Routine Boss1Skill1::BlinkAndRecycle() {
    // Four blinks of 0.2 seconds shown and 0.2 hidden: 1.6 seconds before the rock leaves.
    for (int i = 0; i < 4; ++i) {
        if (Skeleton* s = figure()->skeleton()) s->visible = true;
        co_await WaitSeconds{0.2f};
        if (Skeleton* s = figure()->skeleton()) s->visible = false;
        co_await WaitSeconds{0.2f};
    }
    // The last blink ends hidden, so the figure is shown again before it is pooled.
    if (Skeleton* s = figure()->skeleton()) s->visible = true;
    world().pool().recycle(object());
}

// ---------------------------------------------------------------- skill 2 eruption

void Boss1Skill2::onCreated() {
    if (SkeletonAnimation* f = figure())
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            if (!object().activeInHierarchy()) return;
            const std::string& a = n.entry->animationName();
            // The qualifier is needed because this class's own Play() hides the inherited
            // Play(name).
            if (a == ani1) Boss1Part::Play(ani2);
            else if (a == ani2) Boss1Part::Play(ani3);
            else if (a == ani3) world().pool().recycle(object());
        });
}

void Boss1Skill2::Play() {
    enemy_level::get().SmallShake();
    Boss1Part::Play(ani1);
}

// ---------------------------------------------------------------- close blast

void Boss1Atk2::onCreated() {
    if (SkeletonAnimation* f = figure())
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            if (!object().activeInHierarchy()) return;
            const std::string& a = n.entry->animationName();
            if (a == aniOn) Play(aniOff);
            else if (a == aniOff) world().pool().recycle(object());
        });
}

// Starts the blast on each activation, so the spawner has nothing to call.
void Boss1Atk2::onActivated() { Play(aniOn); }

}  // namespace fb
