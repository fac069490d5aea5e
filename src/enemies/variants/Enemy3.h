// The bone knight: raises its blade and holds it up (hits do not stagger it meanwhile),
// brings it down and holds it in the ground, then stands; at times it chains a second
// strike, more often once it has lost half of its hit points, never a third.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy3 : public EnemyCloseFight {
public:
    std::string aniAtkHoldUp = "attack_hold_up";     // looped while the blade is up
    std::string aniAtkDown = "attack_down";          // the blow
    std::string aniAtkHoldDown = "attack_hold_down"; // looped while the blade is down
    std::string aniAtkToStand = "attack_to_stand";
    float timeHoldUp = 2;        // seconds the blade stays up
    float timeHoldDown = 1;      // seconds it stays in the ground
    bool isHoldUp = false;       // the blade is held up
    int countAttack = 0;         // strikes of the current chain

    // Chance thresholds of a chained strike: a roll 0..99 at or under it chains.
    static constexpr int kChainHealthy = 45;  // above half hit points
    static constexpr int kChainHurt = 65;     // at half or less

    void Attack() override;
    void onDeactivated() override;

protected:
    void State_Complete(const TrackEntry& entry) override;

private:
    Routine HoldUp();
    Routine HoldDown();
};

}  // namespace fb
