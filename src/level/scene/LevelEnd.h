// How a level run ended, as the headless exit line reports it: the result the level
// shows now and the kills of the run by enemy kind.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace fb {

enum class LevelResult {
    none,   // still playing, or no level
    win,    // the win panel is shown
    lose,   // the game-over panel, or the revive offer after the hero's death, is shown
    error,  // the level cannot be played (its notice is shown)
};

// The result of the level being played now.
LevelResult levelResult();
// "none", "win", "lose", "error".
const char* levelResultName(LevelResult result);
// Why the level cannot be played ("" when it can).
std::string levelErrorText();

// The kills of the level so far by kind name ("enemy1", "boss1", ...), in kind order.
std::vector<std::pair<std::string, int>> levelKills();

}  // namespace fb
