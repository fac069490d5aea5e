// Ends a projectile that flies by itself (a sine shot, a homing ball) and hits nothing: back
// to the pool after `maxSeconds`, or once it is `maxGapX` units beside the main camera.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class ShotLifetime : public Component {
public:
    float maxSeconds = 6;
    float maxGapX = 12;

    void onActivated() override { age_ = 0; }
    void onUpdate() override;

private:
    float age_ = 0;
};

}  // namespace fb
