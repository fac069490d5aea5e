// A component that draws itself: the scene renderer calls draw() once per rendered
// frame for every active and enabled drawable, in hierarchy order. The painter's
// draw keys (sorting layer, order) decide what ends up on top.
#pragma once
#include "platform/draw/Painter.h"
#include "platform/scene/Component.h"

namespace fb {

class Drawable : public Component {
public:
    virtual void draw(Painter& painter) = 0;
};

// Draws every drawable of the world through `painter` (state saved around each).
void renderScene(World& world, Painter& painter);

}  // namespace fb
