/*
 * Starts the rise, the fade and the timed return to the pool together on each activation.
 */
#include "enemies/prefab/RisingLabel.h"

#include "platform/scene/World.h"
#include "platform/ui/WorldText.h"

namespace fb {

void RisingLabel::onActivated() {
    Transform& t = transform();
    world().tweens().move(t, t.position() + Vec2{0, rise}, duration).setEase(Ease::OutQuad);
    if (auto* text = object().getComponent<WorldText>()) {
        // A reused label still has the alpha 0 of its last fade.
        text->setAlpha(1);
        // At the default 0.9 s the text stays opaque for 0.45 s and fades over the other 0.45 s.
        world().tweens().floatTo(object(), &text->color, [text] { return text->alpha(); },
                                 [text](float a) { text->setAlpha(a); }, 0.0f, duration * 0.5f)
            .setDelay(duration * 0.5f);
    }
    invoke(duration, [this] { world().pool().recycle(object()); });
}

}  // namespace fb
