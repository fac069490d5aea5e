#include "level/scene/LevelBridges.h"

#include <cmath>

#include "enemies/control/EnemyControl.h"
#include "level/arena/CameraControl.h"
#include "level/spawner/LevelHooks.h"
#include "level/spawner/PrefabControl.h"
#include "level/spawner/SpawnManager.h"
#include "platform/ui/WorldText.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
// The one slow motion of the level; a newer one replaces the end of the older.
class SlowMotionClock : public Component {};
}  // namespace

void levelSlowMotion(World& world, float seconds) {
    static Ref<Component> clock;
    if (!clock) clock = Ref<Component>(&world.createObject("SlowMotion").addComponent<SlowMotionClock>());
    world.time().setTimeScale(0.2f);
    clock->stopAllRoutines();
    clock->invoke(seconds, [&world] { world.time().setTimeScale(1.0f); }, true);
}

void levelDamageNumber(World& world, float value, Vec2 position, bool isCrit, bool onHero) {
    PrefabControl* p = PrefabControl::Ins();
    if (!p) return;
    const Template* t = isCrit ? p->txtCrit : onHero ? p->txtLoseHpPlayer : p->txttLoseHp;
    if (!t) return;
    Object& o = world.pool().spawn(*t, position);
    if (auto* text = o.getComponent<WorldText>()) text->text = std::to_string(static_cast<long>(std::lround(value)));
}

PlayerControl* LevelEnemies::Hero() const {
    SpawnManager* s = SpawnManager::Ins();
    return s && s->playerControl() ? s->playerControl() : EnemyLevel::Hero();
}

bool LevelEnemies::IsSurvival() const {
    SpawnManager* s = SpawnManager::Ins();
    return s ? s->survival() : EnemyLevel::IsSurvival();
}

void LevelEnemies::ThrowCoinInMap(EnemyControl& enemy) {
    SpawnManager* s = SpawnManager::Ins();
    if (!s) return;
    DropSource d;
    d.point = enemy.posShowLostHp ? enemy.posShowLostHp->transform().position() : enemy.object().transform().position();
    d.coinDrop = enemy.coinDrop;
    d.isBoss = enemy.isBoss;
    d.isMiniBoss = enemy.IsMiniBoss;
    s->ThrowCoinInMap(d);
}

void LevelEnemies::EffectLoseHp(float value, Vec2 position, bool isCrit) {
    levelDamageNumber(world(), value, position, isCrit, false);
}

void LevelEnemies::SmallShake() {
    if (CameraControl* c = CameraControl::Ins()) c->SmallShake();
}

void LevelEnemies::DoSlowmotion(float seconds) { levelSlowMotion(world(), seconds); }

void LevelEnemies::AddCountEnemy(int n) {
    if (SpawnManager* s = SpawnManager::Ins()) s->countEnemy += n;
}

void LevelHeroHud::EffectLoseHp(float value, Vec2 position, bool isCrit, bool hero) {
    levelDamageNumber(world(), value, position, isCrit, hero);
}

void LevelHeroHud::ShowBlood(float seconds) {
    LevelHud* h = LevelHud::Ins();
    if (!h) return;
    h->ShowBlood(true);
    invoke(seconds, [] {
        if (LevelHud* h2 = LevelHud::Ins()) h2->ShowBlood(false);
    });
}

void LevelHeroHud::DoSlowmotion(float seconds) { levelSlowMotion(world(), seconds); }

}  // namespace fb
