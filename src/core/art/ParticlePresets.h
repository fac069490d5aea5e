// The game's procedural effects, as settings to start from (tweak a copy per use).
#pragma once
#include "platform/particles/ParticleSettings.h"

namespace fb::particles {

// Hit sparks: a quick additive burst of bright streaks.
ParticleSettings sparks();
// Run and landing puffs: a few soft grey dots drifting up and growing.
ParticleSettings dust();
// Blood: red droplets thrown up and pulled down by gravity.
ParticleSettings blood();
// Soft additive orbs floating around the emitter, looping (auras, pickups).
ParticleSettings glow();
// Coin burst: golden sparkles flung out and falling.
ParticleSettings coinSparkle();

}  // namespace fb::particles
