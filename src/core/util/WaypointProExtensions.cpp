/*
 * Sets up an object's PathFollower and starts or stops its walk along a path looked up by name in
 * the object's world. The start calls resolve the path first, so a failed lookup leaves the object
 * without a new component and its current settings untouched. Settings live in the PathFollower
 * and carry over from one walk to the next unless a call overwrites them.
 */
#include "core/util/WaypointProExtensions.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/path/WaypointPath.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

// Adds the component on first use, so the setters may be called before the first follow.
PathFollower& follower(Object& mover) {
    PathFollower* f = mover.getComponent<PathFollower>();
    return f ? *f : mover.addComponent<PathFollower>();
}

WaypointPath* findPath(Object& mover, std::string_view name) {
    WaypointPath* path = WaypointPath::Find(mover.world(), name);
    if (!path) logLine("WaypointProExtensions: no path named \"" + std::string(name) + "\" for " + mover.name());
    return path;
}

}  // namespace

bool WaypointProExtensions::FollowPath(Object& mover, std::string_view pathName, float speed, LoopType loopType,
                                       bool reverse) {
    WaypointPath* path = findPath(mover, pathName);
    if (!path) return false;
    PathFollower& f = follower(mover);
    f.speed = speed;
    f.loopType = loopType;
    f.reverse = reverse;
    f.StartMove(*path);
    return true;
}

bool WaypointProExtensions::FollowPathTo(Object& mover, std::string_view pathName, Vec2 target, float speed) {
    WaypointPath* path = findPath(mover, pathName);
    // A path without waypoints counts as found: the result is true, yet nothing starts and no
    // follower is added.
    if (!path || path->waypoints.empty()) return path != nullptr;
    int nearest = 0;
    // The strict comparison keeps the earlier waypoint on a tie.
    for (int i = 1; i < static_cast<int>(path->waypoints.size()); ++i)
        if (distance(path->waypoints[i], target) < distance(path->waypoints[nearest], target)) nearest = i;
    PathFollower& f = follower(mover);
    f.speed = speed;
    // The follower may be reused, so loop and direction left by an earlier FollowPath are reset
    // here.
    f.loopType = LoopType::none;
    f.reverse = false;
    f.StartMove(*path, nearest);
    return true;
}

void WaypointProExtensions::StopFollow(Object& mover) {
    // Stopping never adds a follower; an object without one is left as it is.
    if (PathFollower* f = mover.getComponent<PathFollower>()) f->Stop();
}

void WaypointProExtensions::StopFollowAfter(Object& mover, float seconds) {
    if (PathFollower* f = mover.getComponent<PathFollower>()) f->StopAfter(seconds);
}

void WaypointProExtensions::SetFlip(Object& mover, bool flip) { follower(mover).flip = flip; }

void WaypointProExtensions::SetLookForward(Object& mover, bool lookForward) {
    PathFollower& f = follower(mover);
    f.lookForward = lookForward;
    // Clears the turning speed an earlier SetSmoothLookForward may have left.
    f.rotationSpeed = 0;
}

void WaypointProExtensions::SetSmoothLookForward(Object& mover, float rotationSpeed) {
    PathFollower& f = follower(mover);
    f.lookForward = true;
    f.rotationSpeed = rotationSpeed;
}

void WaypointProExtensions::SetMessageLogging(Object& mover, bool log) { follower(mover).logMessages = log; }

}  // namespace fb
