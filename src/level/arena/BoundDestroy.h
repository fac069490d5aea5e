// The level's edge: a trigger past each end of the ground. Enemies that cross it are
// counted out (their experience and their death still count) and recycled; the hero is
// never recycled, it is put back inside the level. Scenery without a body is left alone.
#pragma once
#include <functional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class BoundDestroy : public Component {
public:
    // Counts an enemy out without a kill animation; false when `o` is no enemy. The
    // scene wires it to the enemy controller.
    static inline std::function<bool(Object& o)> leaveLevel;

    Vec2 heroReturn{0, 0};  // where a hero that crossed the edge is put back

    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
