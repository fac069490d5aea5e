// The first hero's template: the Player1 skeleton and rig, the kit's template values
// (animation names, events, lunges, skins) and its effects and projectiles.
//
//   Object& hero = world.pool().spawn(player1Template(), spawnPoint);
//
// or, for a variant (a test kit deriving from Player1Control, an ally):
//
//   Template t{"Player1", [](Object& o) { buildPlayer1(o, o.addComponent<Player1Control>()); }};
#pragma once
#include "heroes/kit1/Player1Control.h"
#include "heroes/rig/HeroRig.h"

namespace fb {

// The rig of the Player1 skeleton from its tunables row: four effect points (the wave's and
// three for the barrage).
HeroRig player1Rig();
// Builds the hero around `kit`, which the caller has just added to `root`.
void buildPlayer1(Object& root, Player1Control& kit);
const Template& player1Template();  // "Player1"

}  // namespace fb
