/*
 * Plays three one-shot animations in a row: ShowUp starts the first, and the completion listener
 * set in onStart starts the next or, after the last, recycles the object. A pooled pillar shows
 * nothing new until ShowUp is called again.
 */
#include "enemies/variants/Enemy12Skill.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/World.h"

namespace fb {

void Enemy12Skill::onStart() {
    if (SkeletonAnimation* a = ani.get())
        a->listen(*this, AnimationEventType::Complete,
                  [this](const AnimationNotification& n) { Complete(n.entry->animationName()); });
}

void Enemy12Skill::ShowUp() {
    if (SkeletonAnimation* a = ani.get()) {
        // Drops what the last use left on the track, so aniUp starts afresh instead of blending
        // out of the old aniDown.
        if (AnimationState* st = a->state()) st->clearTrack(0);
        a->setAnimation(0, aniUp, false);
    }
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::enemyBop, 1.0f);
}

void Enemy12Skill::Complete(const std::string& anim) {
    SkeletonAnimation* a = ani.get();
    // aniLoop is played once, not looped, so its completion leads on to aniDown.
    if (anim == aniUp && a) a->setAnimation(0, aniLoop, false, 0.1f);
    else if (anim == aniLoop && a) a->setAnimation(0, aniDown, false, 0.1f);
    else if (anim == aniDown) world().pool().recycle(object());
}

}  // namespace fb
