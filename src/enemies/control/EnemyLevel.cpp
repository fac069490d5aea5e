#include "enemies/control/EnemyLevel.h"

#include "data/map/MapControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/World.h"

namespace fb {

PlayerControl* EnemyLevel::Hero() const { return PlayerControl::Main(); }

bool EnemyLevel::IsSurvival() const {
    MapControl* map = MapControl::Ins();
    return map && map->modeGame == ModeGame::Servival;
}

void EnemyLevel::EffectLoseHp(float value, Vec2 position, bool isCrit) {
    if (HeroLevel* hud = HeroLevel::Ins()) hud->EffectLoseHp(value, position, isCrit, false);
}

void EnemyLevel::SmallShake() {
    World* world = World::current();
    CameraRig* cam = world ? findMainCamera(*world) : nullptr;
    if (cam && !cam->isShaking()) cam->shake(0);
}

void EnemyLevel::DoSlowmotion(float seconds) {
    if (HeroLevel* hud = HeroLevel::Ins()) hud->DoSlowmotion(seconds);
}

namespace enemy_level {

EnemyLevel& get() {
    static EnemyLevel fallback;  // never attached: its defaults use no object of its own
    EnemyLevel* level = EnemyLevel::Ins();
    return level ? *level : fallback;
}

PlayerControl* hero() { return get().Hero(); }

}  // namespace enemy_level

}  // namespace fb
