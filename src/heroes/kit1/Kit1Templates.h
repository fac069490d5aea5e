// Kit 1's pooled objects: the blade wave of skill 1, the falling sword of the barrage,
// the spark burst of their hits and the dark blast of the fifth combo step.
#pragma once
#include "platform/scene/World.h"

namespace fb {

const Template& player1WaveTemplate();      // "Player1Wave"
const Template& player1SwordTemplate();     // "Player1Sword"
const Template& player1HitBurstTemplate();  // "Player1HitBurst"
const Template& player1DarkBlastTemplate(); // "Player1DarkBlast"

}  // namespace fb
