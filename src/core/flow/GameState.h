// The play state every gameplay component consults.
#pragma once
#include <cstdint>

namespace fb {

// Only menu, playing, gameover and win are ever entered.
enum class GameState : int32_t { menu = 0, playing = 1, pause = 2, gameover = 3, win = 4, prepair = 5 };

const char* gameStateName(GameState s);

}  // namespace fb
