/*
 * Switches an arena's walls and middle zone as one set, and spaces several arenas along x. The
 * zone's box test leads to its parent's CloseWave, which also turns the zone off, so the test
 * stops until OpenWave turns it on again.
 */
#include "level/arena/Checkpoint.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
void setActive(Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void Checkpoint::OpenWave(bool isFirstWave) {
    setActive(checkLeft, isFirstWave);
    setActive(checkRight, false);
    setActive(checkMid, true);
}

void Checkpoint::CloseWave() {
    if (showDirection) showDirection(false);
    setActive(checkLeft, true);
    setActive(checkRight, true);
    setActive(checkMid, false);
    // Called last, so whoever starts the waves finds both walls already up.
    if (onCloseWave) onCloseWave(*this);
}

void Checkpoint::CloseLeft() {
    setActive(checkLeft, true);
    setActive(checkRight, false);
    setActive(checkMid, false);
}

void CheckMid::onUpdate() {
    Vec2 centre = object().transform().position();
    if (!Physics::of(world()).overlapBox(centre, sizeBox, QueryFilter(layerPlayer))) return;
    Object* parent = object().parent();
    if (Checkpoint* cp = parent ? parent->getComponent<Checkpoint>() : nullptr) cp->CloseWave();
}

void CheckpointControl::Apply() {
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        if (!checkpoints[i]) continue;
        Checkpoint& cp = *checkpoints[i];
        Transform& t = cp.object().transform();
        t.setLocalPosition({offsetTwoCheckpoint * static_cast<float>(i), t.localPosition().y});
        if (!cp.checkLeft) continue;
        // Read after the checkpoint has moved, in world units: a left wall at 16 puts the right
        // wall at 35.2 and the zone at 17. Without a left wall there is nothing to measure from,
        // so both keep their places.
        float leftX = cp.checkLeft->transform().position().x;
        auto placeAt = [](Ref<Object>& o, float x) {
            if (!o) return;
            Vec2 p = o->transform().position();
            o->transform().setPosition({x, p.y});
        };
        placeAt(cp.checkRight, leftX + distanceInCheckpoint);
        placeAt(cp.checkMid, leftX + distanceCheckLeft);
    }
}

}  // namespace fb
