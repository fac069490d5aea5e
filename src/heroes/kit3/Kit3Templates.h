// Kit 3's pooled objects: its arrows (one template per use, listed in listObjectSkill
// order, docs/kit3.md), the fan group, the barrage's burst group and the spark of a hit.
#pragma once
#include <vector>

#include "platform/scene/World.h"

namespace fb {

// listObjectSkill of the archer: 0 combo step 1 and the air attack, 1 the recoil shot,
// 2 the fan group, 3 rapid fire, 4 the burst group, 5 a burst arrow, 6 (the burst arrow
// again), 7 combo step 4, 8 a falling arrow, 9 combo step 2, 10 combo step 3, 11 step 5.
std::vector<const Template*> player3Projectiles();
const Template& player3HitTemplate();  // "Player3Hit": the spark where an arrow strikes

}  // namespace fb
