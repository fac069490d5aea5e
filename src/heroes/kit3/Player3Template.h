// The third hero's template: the Player3 skeleton and rig, the kit's template values
// (animation names, lunges, skins, rapid fire and air attack timings) from its tunables
// row, the muzzles and gun points, the buff aura and the arrows.
//
//   Object& hero = world.pool().spawn(player3Template(), spawnPoint);
//   Template t{"Player3", [](Object& o) { buildPlayer3(o, o.addComponent<Player3Control>()); }};
#pragma once
#include "heroes/kit3/Player3Control.h"
#include "heroes/rig/HeroRig.h"

namespace fb {

HeroRig player3Rig();
void buildPlayer3(Object& root, Player3Control& kit);
const Template& player3Template();  // "Player3"

}  // namespace fb
