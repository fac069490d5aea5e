/*
 * Walks an object from waypoint to waypoint. StartMove puts it on the first one, onUpdate spends
 * each frame's distance along the way, and Reached decides at every arrival whether to go on,
 * jump, turn round or stop. While moving_ is set, Reached leaves index_ + step_ inside the list,
 * and onUpdate indexes with it unchecked, so the waypoints must not shrink during a move.
 */
#include "platform/path/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/path/WaypointPath.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace fb {

void PathFollower::StartMove(WaypointPath& path, int stopAt) {
    // A stop still pending from an earlier move would otherwise end this one.
    stopLater_.cancel();
    path_ = Ref<WaypointPath>(&path);
    const int n = static_cast<int>(path.waypoints.size());
    moving_ = n > 0;
    if (!moving_) return;
    step_ = reverse ? -1 : 1;
    // Too large an index becomes the last waypoint; a negative one matches no waypoint, so it
    // never stops the move.
    stopAt_ = stopAt < n ? stopAt : n - 1;
    transform().setPosition(path.waypoints[reverse ? n - 1 : 0]);
    // The start counts as an arrival: a move with stopAt at its starting waypoint ends here.
    Reached(reverse ? n - 1 : 0);
}

void PathFollower::StopAfter(float seconds) {
    stopLater_.cancel();
    stopLater_ = invoke(seconds, [this] {
        moving_ = false;
        path_.reset();
    });
}

void PathFollower::Stop() {
    stopLater_.cancel();
    moving_ = false;
    path_.reset();
}

void PathFollower::Reached(int i) {
    index_ = i;
    if (logMessages) logLine(object().name() + " reached waypoint " + std::to_string(i) + " of " + path_->object().name());
    // Tested before the loop type, so a stop waypoint ends looping moves too.
    if (i == stopAt_) {
        moving_ = false;
        return;
    }
    const int n = static_cast<int>(path_->waypoints.size());
    const int next = i + step_;
    if (next >= 0 && next < n) return;
    switch (loopType) {
    case LoopType::none: moving_ = false; break;
    case LoopType::loop:
        // Back to the start in one jump, then on as before.
        index_ = step_ > 0 ? 0 : n - 1;
        transform().setPosition(path_->waypoints[index_]);
        break;
    case LoopType::pingPong: step_ = -step_; break;
    }
    // A single waypoint has no neighbour to walk to, whatever the loop type.
    if (n < 2) moving_ = false;
}

void PathFollower::Face(Vec2 way) {
    if (flip && way.x != 0) transform().setFlipped(way.x < 0);
    if (!lookForward) return;
    const float wanted = std::atan2(way.y, way.x) * 180.0f / 3.14159265f;
    float a = wanted;
    if (rotationSpeed > 0) {
        // The remainder picks the shorter way round: from -170 to 170 the gap is -20, not 340.
        const float gap = std::remainder(wanted - transform().localAngle(), 360.0f);
        const float most = rotationSpeed * world().time().deltaTime;
        a = transform().localAngle() + std::clamp(gap, -most, most);
    }
    transform().setLocalAngle(a);
}

void PathFollower::onUpdate() {
    if (!moving_) return;
    if (!path_) {  // the path left the scene
        moving_ = false;
        return;
    }
    float left = speed * world().time().deltaTime;
    // Distance left over at a waypoint carries into the next segment: with 0.5 to go and the goal
    // 0.2 away, 0.3 is spent beyond it.
    while (moving_ && left > 0) {
        const Vec2 at = transform().position();
        const Vec2 goal = path_->waypoints[index_ + step_];
        const Vec2 way = goal - at;
        const float d = way.length();
        // Two waypoints at the same place give no direction to face.
        if (d > 0) Face(way);
        if (d > left) {
            transform().setPosition(at + way * (left / d));
            return;
        }
        transform().setPosition(goal);
        left -= d;
        Reached(index_ + step_);
    }
}

}  // namespace fb
