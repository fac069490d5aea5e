// The fifth hero's template: the Player5 skeleton and rig, the kit's template values
// (animation names, lunges, skins, the buff's and the throws' times) from its tunables
// row, the fan's aimed points and the blade ring's, the burst's ring, the buff aura and
// the thrown blades.
//
//   Object& hero = world.pool().spawn(player5Template(), spawnPoint);
//   Template t{"Player5", [](Object& o) { buildPlayer5(o, o.addComponent<Player5Control>()); }};
#pragma once
#include "heroes/kit5/Player5Control.h"
#include "heroes/rig/HeroRig.h"

namespace fb {

HeroRig player5Rig();
void buildPlayer5(Object& root, Player5Control& kit);
const Template& player5Template();  // "Player5"

}  // namespace fb
