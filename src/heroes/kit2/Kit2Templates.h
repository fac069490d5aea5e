// Kit 2's pooled objects: the ground wave of the fourth skill, the boulder it sets rolling,
// the three-phase dark blast of the heavy combo steps and the spark where an enemy attack
// meets the guard.
#pragma once
#include "platform/scene/World.h"

namespace fb {

const Template& player2WaveTemplate();        // "Player2Wave": EffectSkill4Player2
const Template& player2QuakeTemplate();       // "Player2Quake": SkillPlayer2
const Template& player2ImpactTemplate();      // "Player2Impact": Player2EffetSkill5
const Template& player2GuardSparkTemplate();  // "Player2GuardSpark"

}  // namespace fb
