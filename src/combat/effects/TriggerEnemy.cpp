/*
 * A touch counts only while the object is active in its hierarchy; a null effect is skipped.
 */
#include "combat/effects/TriggerEnemy.h"

namespace fb {

void TriggerEnemy::onTriggerBegin(Collider& other) {
    if (!other.object().compareTag(tagTarget) || !object().activeInHierarchy()) return;
    if (eff) world().pool().spawn(*eff, transform().position());
    world().pool().recycle(object());
}

}  // namespace fb
