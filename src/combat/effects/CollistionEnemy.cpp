/*
 * On contact, recycles a tagged projectile that has no parent and is not already inactive.
 */
#include "combat/effects/CollistionEnemy.h"

#include "core/flow/Config.h"
#include "platform/scene/World.h"

namespace fb {

void CollistionEnemy::onTriggerBegin(Collider& other) {
    Object& o = other.object();
    if (!o.compareTag(Config::TAG_PLAYER_ATT) || o.parent() || !o.activeInHierarchy()) return;
    world().pool().recycle(o);
}

}  // namespace fb
