// One arena: a left and a right wall and a middle zone. The hero entering the zone
// closes the walls and starts the arena's waves.
#pragma once
#include <functional>
#include <vector>

#include "core/layers/LayerNames.h"
#include "platform/base/Math.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

namespace fb {

class Checkpoint : public Component {
public:
    // Who starts the waves when an arena closes (the level's spawner installs itself).
    static inline std::function<void(Checkpoint&)> onCloseWave;
    // Shows or hides the HUD's direction arrow (the level's spawner installs it).
    static inline std::function<void(bool)> showDirection;

    Ref<Object> checkLeft, checkRight, checkMid;

    // Left wall on for the first wave, right wall off, middle zone on.
    void OpenWave(bool isFirstWave);
    // Both walls on, zone off, the waves start here.
    void CloseWave();
    void CloseLeft();
};

// The zone in an arena's middle: every frame while active, a box test against the hero.
class CheckMid : public Component {
public:
    Vec2 sizeBox{1.0f, 6.0f};
    LayerMask layerPlayer = layerBit(kLayerPlayer);

    void onUpdate() override;
};

// The arena layout tool of a level with several arenas: checkpoint i at
// x = offsetTwoCheckpoint * i (its y kept), its right wall distanceInCheckpoint past its
// left wall, its zone distanceCheckLeft past it. It lays them out when it starts and on
// every Apply (call it after changing a value).
class CheckpointControl : public Component {
public:
    std::vector<Ref<Checkpoint>> checkpoints;
    float offsetTwoCheckpoint = 16.0f;
    float distanceInCheckpoint = 19.2f;
    float distanceCheckLeft = 1.0f;

    void Apply();
    void onStart() override { Apply(); }
};

}  // namespace fb
