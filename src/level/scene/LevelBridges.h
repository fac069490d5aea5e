// What the level does for the enemies: the hero to chase (the spawned one, else the main
// hero), survival mode, coins where an enemy died, summoned enemies joining the wave's
// count and camera shakes. Damage numbers and slow motion go through the hero's level HUD.
#pragma once
#include "enemies/control/EnemyLevel.h"

namespace fb {

class LevelEnemies : public EnemyLevel {
public:
    BaseCharacterController* Hero() const override;
    bool IsSurvival() const override;
    void ThrowCoinInMap(EnemyControl& enemy) override;
    void CountKill(EnemyType kind) override;
    void SmallShake() override;
    void EffectLoseHp(float value, Vec2 position, bool isCrit) override;
    void DoSlowmotion(float seconds) override;
    void BigShake() override;
    void AddCountEnemy(int n) override;
    void AddEnemyToPool(const Template& t) override;
    void UpdateComboHit() override;
    bool ArenaWalls(float& left, float& right) const override;
};

}  // namespace fb
