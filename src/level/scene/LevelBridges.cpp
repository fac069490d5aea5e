#include "level/scene/LevelBridges.h"

#include "enemies/control/EnemyControl.h"
#include "level/arena/CameraControl.h"
#include "level/hud/UIGamePlay.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/World.h"

namespace fb {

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

void LevelEnemies::SmallShake() {
    if (CameraControl* c = CameraControl::Ins()) c->SmallShake();
}

void LevelEnemies::AddCountEnemy(int n) {
    if (SpawnManager* s = SpawnManager::Ins()) s->countEnemy += n;
}

// Every hit on an enemy counts towards the HUD's combo.
void LevelEnemies::UpdateComboHit() {
    if (UIGamePlay* hud = UIGamePlay::Ins()) hud->UpdateComboHit();
}

}  // namespace fb
