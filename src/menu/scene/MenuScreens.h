// The menu scene's canvas: the hub (CanvasMenu) with the home screen, the level selection
// and briefing, the shared dialogs and popups, the loading overlay and the back key.
#pragma once

namespace fb {

class World;

// Builds "CanvasMenu" and every menu screen (call from the menu scene's builder, after the
// process-wide managers).
void buildMenuScreens(World& world);

}  // namespace fb
