/*
 * Supplies the defaults a level subclass may leave alone: the mode is read from the map, and
 * shakes go to the current world's main camera. With no map the mode counts as not survival, and
 * with no world or camera a shake is skipped.
 */
#include "enemies/control/EnemyLevel.h"

#include "data/map/MapControl.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/World.h"

namespace fb {

bool EnemyLevel::IsSurvival() const {
    MapControl* map = MapControl::Ins();
    return map && map->modeGame == ModeGame::Servival;
}

void EnemyLevel::SmallShake() {
    World* world = World::current();
    CameraRig* cam = world ? findMainCamera(*world) : nullptr;
    if (cam && !cam->isShaking()) cam->shake(0);
}

void EnemyLevel::BigShake() {
    World* world = World::current();
    CameraRig* cam = world ? findMainCamera(*world) : nullptr;
    if (cam) cam->shake(1);
}

namespace enemy_level {

// Looks the slot up on every call, so callers move from the fallback to a real level once one
// claims it.
EnemyLevel& get() {
    static EnemyLevel fallback;  // never attached: its defaults use no object of its own
    EnemyLevel* level = EnemyLevel::Ins();
    return level ? *level : fallback;
}

BaseCharacterController* hero() { return get().Hero(); }

}  // namespace enemy_level

}  // namespace fb
