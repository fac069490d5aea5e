/*
 * Listens for the figure's completion once at creation and restarts the animation on each
 * activation, so one pooled object can serve many spawns.
 */
#include "enemies/prefab/PlayOnceEffect.h"

#include "platform/scene/World.h"

namespace fb {

void PlayOnceEffect::onCreated() {
    figure_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    if (SkeletonAnimation* f = figure_.get())
        f->listen(*this, AnimationEventType::Complete, [this](const AnimationNotification& n) {
            // Completions of other animations are ignored, and an object no longer active is not
            // recycled a second time.
            if (n.entry->animationName() == animation && object().activeInHierarchy()) world().pool().recycle(object());
        });
}

void PlayOnceEffect::onActivated() {
    if (SkeletonAnimation* f = figure_.get()) f->setAnimation(0, animation, false, 0);
}

}  // namespace fb
