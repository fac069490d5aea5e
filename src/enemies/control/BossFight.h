// What every boss shares on top of the melee body: it counts as a boss (its own layer and
// sorting, the level's boss bar), and its health bar goes away with it.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class BossFight : public EnemyCloseFight {
public:
    BossFight() { isBoss = true; }

    // Hides the bar, then the melee body's own; a boss's override calls this last.
    void onDeactivated() override;
};

}  // namespace fb
