// Short ways to drive an object along a named path: each call finds the path by name,
// gives the object a PathFollower when it has none and sets it up. A missing path is
// logged with its name and nothing moves.
#pragma once
#include <string_view>

#include "platform/base/Math.h"
#include "platform/path/PathFollower.h"

namespace fb {

class Object;

struct WaypointProExtensions {
    using LoopType = PathFollower::LoopType;

    // Follows the path at `speed`, looping as `loopType` says, from its last waypoint when
    // `reverse`. False when there is no such path.
    static bool FollowPath(Object& mover, std::string_view pathName, float speed, LoopType loopType = LoopType::none,
                           bool reverse = false);
    // Follows the path from its start to the waypoint nearest `target` and stops there.
    static bool FollowPathTo(Object& mover, std::string_view pathName, Vec2 target, float speed);
    static void StopFollow(Object& mover);
    static void StopFollowAfter(Object& mover, float seconds);
    static void SetFlip(Object& mover, bool flip);
    static void SetLookForward(Object& mover, bool lookForward);
    // Looks forward, turning at `rotationSpeed` degrees per second.
    static void SetSmoothLookForward(Object& mover, float rotationSpeed);
    static void SetMessageLogging(Object& mover, bool log);
};

}  // namespace fb
