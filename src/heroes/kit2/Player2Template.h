// The second hero's template: the Player2 skeleton and rig, the kit's template values
// (animation names, lunges, skins), the guard, the aura and the whirl's effects, and its
// pooled effects.
//
//   Object& hero = world.pool().spawn(player2Template(), spawnPoint);
//
// or, for a variant (a test kit deriving from Player2Control):
//
//   Template t{"Player2", [](Object& o) { buildPlayer2(o, o.addComponent<Player2Control>()); }};
#pragma once
#include "heroes/kit2/Player2Control.h"
#include "heroes/rig/HeroRig.h"

namespace fb {

// The rig of the Player2 skeleton from its tunables row: three effect points (the guard's,
// the dark blast's x and the ground wave's).
HeroRig player2Rig();
// Builds the hero around `kit`, which the caller has just added to `root`.
void buildPlayer2(Object& root, Player2Control& kit);
const Template& player2Template();  // "Player2"

}  // namespace fb
