// Kit 4's pooled objects: listObjectSkill in order (docs/kit4.md) and the small effects
// its skills spawn.
#pragma once
#include <vector>

#include "platform/scene/World.h"

namespace fb {

// listObjectSkill of the lancer: 0 the dark blast, 1 the spike rows (Player4Skill2), 2 a
// rain lance, 3 the phantom (Player4Skill1).
std::vector<const Template*> player4Projectiles();
const Template& player4DarkBlastTemplate();  // "Player4DarkBlast"
const Template& player4SpikesTemplate();     // "Player4Spikes": two rows of five spikes
const Template& player4LanceTemplate();      // "Player4Lance"
const Template& player4PhantomTemplate();    // "Player4Phantom"
const Template& player4HitTemplate();        // "Player4Hit": the spark where a lance strikes

}  // namespace fb
