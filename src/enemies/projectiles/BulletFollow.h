// A homing hero projectile: turns towards the nearest enemy (or boss) in reach, and
// hovers around the hero when there is none.
#pragma once
#include <array>

#include "core/events/UpdateManager.h"
#include "core/layers/LayerNames.h"
#include "platform/base/Math.h"
#include "platform/physics/Layers.h"

namespace fb {

class Collider;

class BulletFollow : public OverridableTicker1 {
public:
    Ref<Object> target;
    float radius = 5;              // reach of the search
    float speedMove = 6;           // units per second along its nose
    Vec2 randPos;                  // offset added to the target
    static constexpr std::array<Vec2, 6> pos = {Vec2{-4, 0}, Vec2{-3, 0}, Vec2{-1, 0},
                                                Vec2{1, 0},  Vec2{2, 0},  Vec2{5, 0}};
    LayerMask LayerEnemy = layerBit(kLayerEnemy);
    LayerMask LayerBoss = layerBit(kLayerBoss);
    bool canMove = false;          // moves only while set

    void UpdateMe1() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    // The first collider on `mask` within reach of the shot.
    Collider* search(LayerMask mask);
};

// Turns an angle (degrees) towards another by the shortest way, by share `t` of the gap.
float turnTowards(float from, float to, float t);

}  // namespace fb
