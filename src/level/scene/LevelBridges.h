// What the level does for the enemies and for the hero: the hero to chase, the
// survival bonus, coins where an enemy died, summoned enemies joining the wave's count,
// camera shakes, slow motion and the floating damage numbers.
#pragma once
#include "enemies/control/EnemyLevel.h"
#include "heroes/player/HeroLevel.h"

namespace fb {

class LevelEnemies : public EnemyLevel {
public:
    PlayerControl* Hero() const override;
    bool IsSurvival() const override;
    void ThrowCoinInMap(EnemyControl& enemy) override;
    void EffectLoseHp(float value, Vec2 position, bool isCrit) override;
    void SmallShake() override;
    void DoSlowmotion(float seconds) override;
    void AddCountEnemy(int n) override;
};

class LevelHeroHud : public HeroLevel {
public:
    void EffectLoseHp(float value, Vec2 position, bool isCrit, bool hero) override;
    void ShowBlood(float seconds) override;
    void DoSlowmotion(float seconds) override;
};

// Game speed 0.2 for `seconds` of real time.
void levelSlowMotion(World& world, float seconds);
// A floating number from the level's templates.
void levelDamageNumber(World& world, float value, Vec2 position, bool isCrit, bool onHero);

}  // namespace fb
