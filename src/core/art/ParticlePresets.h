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
// Sparkles of colour `c` bursting up round a hero and fading (a heal, a pickup); played
// by the caller, not on awake.
ParticleSettings riseBurst(Color c);
// Sparkling motes rising round a hero while a buff lasts, looping in its own space. The
// caller sets the reach, rate, sizes and colours of its kit.
ParticleSettings risingMotes();

}  // namespace fb::particles
