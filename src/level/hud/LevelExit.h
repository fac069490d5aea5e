// The ways out of the gameplay scene and the in-place restart, shared by the pause,
// win and game-over panels.
#pragma once

namespace fb {

class Object;

// The overlay shown before the scene is left (set by the HUD builder; may be empty).
void setLevelExitOverlay(Object* overlay);
// Shows that overlay (the tutorial death's way out).
void showLevelExitOverlay();
// Pause Quit, game-over Quit and win Home: overlay, stop the sound effects, fade the
// music out over 1.7 s then start the menu music, load the menu scene.
void exitToMenu();
// Win Next: the same, stopping only the win clip, with MapControl.isNextMap set.
void exitToNextLevel();
// CleanMap, count the bag room again and ReStartMap with the same hero; false without a spawner.
bool restartLevel();

}  // namespace fb
