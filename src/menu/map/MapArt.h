// The map's drawn pieces: the dotted road between level buttons and the marker on the
// current level.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace fb {

// Dots from `from` to `to` (in the parent's layout space, like the rect).
class RoadDots : public Graphic {
public:
    std::vector<Vec2> points;  // the polyline followed
    float spacing = 22.0f;
    float dotRadius = 5.0f;
    RoadDots() { raycastTarget = false; }
    void draw(Painter& painter) override;
};

// A bouncing gold arrow and a glowing ring around the button it is placed on.
class MapMarker : public Graphic {
public:
    std::string sprite = "marker";  // "marker" or "marker_boss" (a wider, redder ring)
    MapMarker() { raycastTarget = false; }
    void draw(Painter& painter) override;
};

}  // namespace fb
