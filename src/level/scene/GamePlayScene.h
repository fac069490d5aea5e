// The gameplay scene: game manager, spawner, canvas with its loading overlay, camera
// rig, backgrounds, ground, the arena, the level bounds, the shared templates and the
// bridges to the hero and the enemies.
#pragma once

namespace fb {

class World;

// Arena and ground layout (world units). The hero spawns at x -2.81 and closes the
// arena at x -1; enemies spawn up to 10 units to either side of the hero and bosses at
// the origin: all inside the walls.
struct ArenaLayout {
    static constexpr float kLeftWall = -13.5f;
    static constexpr float kRightWall = 12.5f;
    static constexpr float kMiddleZone = -1.0f;
    static constexpr float kGroundTop = -1.8f;
    static constexpr float kBound = 40.0f;   // level edges at ±kBound
};

void buildGamePlayScene(World& world);

}  // namespace fb
