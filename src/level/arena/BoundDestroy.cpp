#include "level/arena/BoundDestroy.h"

#include "heroes/player/PlayerControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace fb {

void BoundDestroy::onTriggerBegin(Collider& other) {
    Object& o = other.object();
    if (o.parent()) return;  // hitboxes and parts: only whole objects leave the level
    if (!o.getComponent<Rigidbody2D>()) return;  // scenery (the ground) never leaves
    if (o.getComponent<PlayerControl>()) {
        o.transform().setPosition(heroReturn);
        if (Rigidbody2D* body = o.getComponent<Rigidbody2D>()) body->setVelocity({0, 0});
        return;
    }
    if (leaveLevel) leaveLevel(o);
    world().pool().recycle(o);
}

}  // namespace fb
