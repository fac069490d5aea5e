// The stun marker over an enemy's head: three small stars circling while it is shown.
#pragma once
#include "platform/render/Drawable.h"

namespace fb {

class StunMarker : public Drawable {
public:
    float radius = 0.35f;          // world units
    float turnsPerSecond = 1.0f;
    Color color{1.0f, 0.9f, 0.25f, 1.0f};

    void draw(Painter& painter) override;
};

}  // namespace fb
