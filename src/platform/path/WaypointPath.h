// A named path of waypoints in world space. The path is a scene object: its name is the
// path's name and its waypoints are the world positions listed here.
#pragma once
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fb {

class World;

class WaypointPath : public Component {
public:
    std::vector<Vec2> waypoints;  // world positions, in order

    // The active path named `name`, or null.
    static WaypointPath* Find(World& world, std::string_view name);
    // Length of the polyline.
    float length() const;
};

}  // namespace fb
