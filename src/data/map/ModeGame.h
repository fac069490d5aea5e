#pragma once
#include <cstdint>

namespace fb {

// The mode of a play: the campaign, or endless survival waves.
enum class ModeGame : int32_t { Campaign = 0, Servival = 1 };

}  // namespace fb
