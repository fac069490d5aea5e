// The gameplay scene's screen layer: the HUD, the pause button and panel, slow motion,
// the revive offer and the win and game-over panels, with the bridges that let the hero
// and the wave spawner reach them.
//
// The level scene calls buildGamePlayHud once, after it made the CanvasGamePlay (whose
// child "Loading" is the exit overlay). It installs the hero's HeroLevel (so no other
// HeroLevel may be made before it) and wraps the canvas's LevelHud so that ShowWin
// opens the win panel; everything else still reaches the canvas.
#pragma once

namespace fb {

class Object;
class World;

void buildGamePlayHud(World& world, Object& canvasGamePlay);

}  // namespace fb
