/*
 * Resets the play state when the scene's central object is created, gives states a text name, and
 * forwards scene loads and preference wipes to the platform.
 */
#include "core/flow/GameManager.h"

#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

const char* gameStateName(GameState s) {
    switch (s) {
        case GameState::menu: return "menu";
        case GameState::playing: return "playing";
        case GameState::pause: return "pause";
        case GameState::gameover: return "gameover";
        case GameState::win: return "win";
        case GameState::prepair: return "prepair";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "menu";
}

void GameManager::onCreated() {
    Slot::claim(*this);
    gameState = GameState::menu;
}

void GameManager::LoadScene(int sceneIndex) { world().loadSceneAsync(sceneIndex); }

void GameManager::DeletePrefs() { Preferences::global().deleteAll(); }

}  // namespace fb
