// Turns a recipe into samples. Deterministic: the recipe's seed drives all noise.
#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRecipe.h"

namespace fb {

// The finished clip: layers mixed, echoed, scaled to the recipe's peak and
// faded at both edges so it never clicks.
AudioClip synthesize(const ClipRecipe& recipe);

// The plain mix (layers and echo) at its natural level, for the music sequencer.
std::vector<float> synthesizeRaw(const ClipRecipe& recipe);

}  // namespace fb
