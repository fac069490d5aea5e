// Turns a recipe into samples. Deterministic: the recipe's seed drives all noise.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRecipe.h"

namespace fb {

// The finished clip: layers mixed, echoed, scaled to the recipe's peak and
// faded at both edges so it never clicks.
AudioClip synthesize(const ClipRecipe& recipe);

// How many samples `synthesize(recipe)` makes, without making them.
size_t synthesizedLength(const ClipRecipe& recipe);

// The plain mix (layers and echo) at its natural level, for the music sequencer.
std::vector<float> synthesizeRaw(const ClipRecipe& recipe);

}  // namespace fb
