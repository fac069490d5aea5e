// The gameplay scene: game manager, spawner, canvas with its loading overlay, camera
// rig, backgrounds, ground, the arena, the level bounds, the shared templates and the
// bridges to the hero and the enemies.
#pragma once

namespace fb {

class World;

// Arena and ground layout (world units). The hero spawns at x -2.81 and closes the
// arena at x -1; enemies spawn up to 10 units to either side of the hero (kept inside
// the walls) and bosses at the origin.
struct ArenaLayout {
    static constexpr float kLeftWall = -13.5f;
    static constexpr float kRightWall = 12.5f;
    static constexpr float kMiddleZone = -1.0f;
    static constexpr float kGroundTop = -1.8f;
    // The level's edges start this far past each wall and reach kEdgeDepth further out:
    // an enemy knocked through a wall is counted out, a hero past one is put back.
    static constexpr float kEdgeGap = 1.5f;
    static constexpr float kEdgeDepth = 40.0f;
    static constexpr float kGroundWidth = 120.0f;
};

void buildGamePlayScene(World& world);

}  // namespace fb
