/*
 * Answers the enemies' requests by passing them to whichever level singleton is responsible: the
 * spawner for hero, mode, coins and counts, the camera for shakes, the HUD classes for numbers and
 * combos. Each singleton is looked up at the moment of the call, and a missing one turns the call
 * into a no-op or a fallback, so enemies also work in a scene without a spawner.
 */
#include "level/scene/LevelBridges.h"

#include "core/flow/CameraControl.h"
#include "enemies/control/EnemyControl.h"
#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "level/hud/UIGamePlay.h"
#include "level/arena/Checkpoint.h"
#include "level/spawner/SpawnManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

// The spawner's hero wins once it exists; before that, or without a spawner, the main hero is
// used. That one may be missing too, so callers should be ready for null.
BaseCharacterController* LevelEnemies::Hero() const {
    SpawnManager* s = SpawnManager::Ins();
    return s && s->playerControl() ? s->playerControl() : PlayerControl::Main();
}

bool LevelEnemies::IsSurvival() const {
    SpawnManager* s = SpawnManager::Ins();
    return s ? s->survival() : EnemyLevel::IsSurvival();
}

// The drop is described by plain values taken from the enemy now. Coins start at the point where
// lost health is shown, or at the enemy's own position if it has no such point.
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

void LevelEnemies::CountKill(EnemyType kind) {
    if (SpawnManager* s = SpawnManager::Ins()) ++s->kills[kind];
}

void LevelEnemies::SmallShake() {
    if (CameraControl* c = CameraControl::Ins()) c->SmallShake();
}

void LevelEnemies::EffectLoseHp(float value, Vec2 position, bool isCrit) {
    if (HeroLevel* hud = HeroLevel::Ins()) hud->EffectLoseHp(value, position, isCrit, false);
}

void LevelEnemies::DoSlowmotion(float seconds) {
    if (HeroLevel* hud = HeroLevel::Ins()) hud->DoSlowmotion(seconds);
}

void LevelEnemies::BigShake() {
    if (CameraControl* c = CameraControl::Ins()) c->BigShake();
}

void LevelEnemies::AddCountEnemy(int n) {
    if (SpawnManager* s = SpawnManager::Ins()) s->countEnemy += n;
}

void LevelEnemies::AddEnemyToPool(const Template& t) {
    if (SpawnManager* s = SpawnManager::Ins()) s->AddEnemyToPool(&t);
}

// Every hit on an enemy counts towards the HUD's combo.
void LevelEnemies::UpdateComboHit() {
    if (UIGamePlay* hud = UIGamePlay::Ins()) hud->UpdateComboHit();
}

// While the hero fights in a closed arena, both of its walls stand.
bool LevelEnemies::ArenaWalls(float& left, float& right) const {
    // Early failures leave left and right unchanged, so callers must check the result before using
    // them.
    SpawnManager* s = SpawnManager::Ins();
    Checkpoint* cp = s ? s->currentCheckpoint.get() : nullptr;
    if (!cp || !cp->checkLeft || !cp->checkRight) return false;
    Object& l = *cp->checkLeft;
    Object& r = *cp->checkRight;
    if (!l.activeInHierarchy() || !r.activeInHierarchy()) return false;
    auto halfWidth = [](Object& wall) {
        const BoxCollider2D* box = wall.getComponent<BoxCollider2D>();
        return box ? box->size().x * 0.5f : 0.0f;
    };
    // The limits are the walls' inner faces, not their centres: walls at -13.5 and 12.5 with boxes
    // 0.6 wide give -13.2 and 12.2.
    left = l.transform().position().x + halfWidth(l);
    right = r.transform().position().x - halfWidth(r);
    return left < right;
}

}  // namespace fb
