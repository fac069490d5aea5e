// What the level does for its enemies: the hero they chase, the survival bonus, coins,
// the combo counter, damage numbers, small and big camera shakes, slow motion, the wave's
// enemy count and the shared effect templates. The level scene installs one subclass (the
// first made takes the slot); without one, enemies have no hero to chase and skip the rest.
#pragma once
#include "data/enemy/EnemyType.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class BaseCharacterController;
class EnemyControl;
struct Template;

class EnemyLevel : public Component {
public:
    static EnemyLevel* Ins() { return Slot::get(); }

    int ratioDamageSurvival = 0;            // survival: percent added to hp and attack
    const Template* ememyBlood = nullptr;   // blood effect spawned on every hit (optional)
    const Template* txtBuff = nullptr;      // label shown by a damage buff (optional)
    const Template* effectDark = nullptr;   // the dark burst of a heavy enemy blow (optional)
    const Template* efectSpawnEnemy = nullptr;  // shown where a boss summons a minion (optional)

    // The hero every enemy chases (default: none).
    virtual BaseCharacterController* Hero() const { return nullptr; }
    // Survival mode (default: the map's current mode).
    virtual bool IsSurvival() const;
    // Coins and drops where `enemy` died.
    virtual void ThrowCoinInMap(EnemyControl& enemy) {}
    // An enemy of that kind was killed (every kill, before its events are posted).
    virtual void CountKill(EnemyType kind) {}
    // One more hit on the HUD combo counter.
    virtual void UpdateComboHit() {}
    // A floating damage number.
    virtual void EffectLoseHp(float value, Vec2 position, bool isCrit) {}
    // A small camera shake, only while no shake runs (default: the main camera).
    virtual void SmallShake();
    // A big camera shake: stops a small one, never restarts a big one (default: the main camera).
    virtual void BigShake();
    // Game speed 0.2 for `seconds`.
    virtual void DoSlowmotion(float seconds) {}
    // The wave waits for `n` more enemies (a boss that splits, a summoned minion).
    virtual void AddCountEnemy(int n) {}
    // A template the level spawned outside its waves (a summoned minion): wiped with the rest.
    virtual void AddEnemyToPool(const Template& t) {}
    // The inner faces of the walls of the arena that is closed around the fight (false:
    // no arena holds the enemies in).
    virtual bool ArenaWalls(float& left, float& right) const { return false; }

    void onCreated() override {
        Slot::claim(*this);
    }

private:
    using Slot = SceneSlot<EnemyLevel, SlotRule::firstLive>;
};

// Shorthands that fall back to the defaults when no level is installed.
namespace enemy_level {
BaseCharacterController* hero();
EnemyLevel& get();  // the installed level, or a shared default instance
}  // namespace enemy_level

}  // namespace fb
