// Kit 5's pooled objects (listObjectSkill order, docs/kit5.md): the boomerang, the fan's
// thrown dagger and a blade of the ring, and the spark of a hit.
#pragma once
#include <vector>

#include "platform/scene/World.h"

namespace fb {

// listObjectSkill of the dagger hero: 0 the boomerang (also the skill's straight throw),
// 1 the dagger of the fifth combo step's fan, 2 a blade of the ring.
std::vector<const Template*> player5Projectiles();
const Template& player5HitTemplate();  // "Player5Hit": the spark where a blade strikes

}  // namespace fb
