/*
 * Arms the recycle timer on activation, so life must be set before then.
 */
#include "heroes/kit/AutoRecycle.h"

#include "platform/scene/World.h"

namespace fb {

void AutoRecycle::onActivated() {
    invoke(life, [this] { world().pool().recycle(object()); });
}

}  // namespace fb
