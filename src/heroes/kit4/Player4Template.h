// The fourth hero's template: the Player4 skeleton and rig, the kit's template values
// (animation names, lunges, skins, the spike hold and buff times) from its tunables row,
// its points, hitboxes, effects and listObjectSkill.
//
//   Object& hero = world.pool().spawn(player4Template(), spawnPoint);
//   Template t{"Player4", [](Object& o) { buildPlayer4(o, o.addComponent<Player4Control>()); }};
#pragma once
#include "heroes/kit4/Player4Control.h"
#include "heroes/rig/HeroRig.h"

namespace fb {

HeroRig player4Rig();
void buildPlayer4(Object& root, Player4Control& kit);
const Template& player4Template();  // "Player4"

}  // namespace fb
