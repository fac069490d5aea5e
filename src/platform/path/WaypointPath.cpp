/*
 * Looks up a path by its object's name and measures it.
 */
#include "platform/path/WaypointPath.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

WaypointPath* WaypointPath::Find(World& world, std::string_view name) {
    Object* o = world.find(name);
    // An object that is inactive, itself or through a parent, counts as not found.
    return o && o->activeInHierarchy() ? o->getComponent<WaypointPath>() : nullptr;
}

float WaypointPath::length() const {
    float sum = 0;
    // Starting at 1 gives 0 for an empty or single-point path.
    for (size_t i = 1; i < waypoints.size(); ++i) sum += distance(waypoints[i - 1], waypoints[i]);
    return sum;
}

}  // namespace fb
