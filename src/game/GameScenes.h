// The game's three scenes, registered with the world by build index.
#pragma once

namespace fb {

class World;

void registerGameScenes(World& world);

}  // namespace fb
