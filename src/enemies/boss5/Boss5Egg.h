// Boss 5's egg: an enemy that never moves. It settles, waits one or two seconds and
// hatches into a spider that takes its place in the wave, unless the hero breaks it
// first (a kill like any other).
#pragma once
#include <string>

#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Boss5Egg : public EnemyCloseFight {
public:
    std::string aniStart = "start", aniMidle = "idle", aniEnd = "hatch";
    const Template* objSpider = nullptr;  // what hatches (an enemy of its own template)

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    // Lays it: the settle animation, then the wait and the hatch.
    void SpawnEgg();
    void MovementAndAttack() override {}

protected:
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    Routine WaitToHatch();
    void Hatch();
};

}  // namespace fb
