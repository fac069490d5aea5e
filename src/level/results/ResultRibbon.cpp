/*
 * Drives a three-animation skeleton in two steps: it is first posed and hidden, then shown with
 * the entrance, whose Complete event starts the loop.
 */
#include "level/results/ResultRibbon.h"

#include "platform/scene/World.h"
#include "platform/ui/UiSkeleton.h"

namespace fb {

void prepareRibbon(UiSkeleton& ribbon, const RibbonAnimations& names) {
    if (AnimationState* s = ribbon.state()) {
        s->clearTracks();
        s->setAnimation(0, names[0], false);
        ribbon.applyNow();
    }
    ribbon.object().setActive(false);
}

void playRibbon(UiSkeleton& ribbon, const RibbonAnimations& names) {
    Object& o = ribbon.object();
    o.setActive(true);
    AnimationState* s = ribbon.state();
    if (!s) return;
    // Listeners are filed under the ribbon's address, so playing again replaces the earlier
    // handler instead of adding a second one.
    s->removeListeners(&ribbon);
    s->addListener(
        AnimationEventType::Complete,
        [&ribbon, s, loop = names[2], entrance = names[1]](const AnimationNotification& n) {
            // Complete can also fire at the end of a loop pass; without this test the loop would
            // restart itself each time.
            if (n.entry->animationName() != entrance) return;
            s->clearTracks();
            s->setAnimation(0, loop, true);
        },
        &ribbon);
    s->clearTracks();
    s->setAnimation(0, names[1], false);
    ribbon.applyNow();
    // The title text rides on the ribbon.
    for (size_t i = 0; i < o.childCount(); ++i) {
        Transform& t = o.child(i)->transform();
        t.setLocalScale({0.2f, 0.2f});
        o.world().tweens().scale(t, {1, 1}, 0.3f).setEase(Ease::OutBack).setRealTime();
    }
}

}  // namespace fb
