// The level files: the campaign levels from the curve (Curve.h) and the tutorial.
#pragma once
#include "data/map/LevelInfo.h"

namespace fb::contentgen {

// Level `level` (0..9) of map `map`; the same arguments always give the same level.
LevelInfo makeCampaignLevel(int map, int level);
// The tutorial level 999: two small waves of the first kinds at level 1.
LevelInfo makeTutorialLevel();

}  // namespace fb::contentgen
