// Moves its object along a WaypointPath at a constant speed: once, looping or back and
// forth, forwards or in reverse, optionally stopping at a waypoint. It can turn the
// object to face its way (a flip, or a rotation with or without smoothing) and log each
// waypoint it reaches.
#pragma once
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class WaypointPath;

class PathFollower : public Component {
public:
    enum class LoopType { none, loop, pingPong };

    float speed = 5;                 // world units per second
    LoopType loopType = LoopType::none;
    bool reverse = false;            // start from the last waypoint
    bool flip = false;               // flip the object to face its way (side view)
    bool lookForward = false;        // turn the object's x axis along its way
    float rotationSpeed = 0;         // degrees per second of that turn; 0 turns at once
    bool logMessages = false;        // log every waypoint reached

    // Starts following `path` from its first waypoint (its last when `reverse`). With
    // `stopAt` ≥ 0 it stops on reaching that waypoint.
    void StartMove(WaypointPath& path, int stopAt = -1);
    void Stop();
    // Stops `seconds` from now (game time), unless stopped or restarted before.
    void StopAfter(float seconds);
    bool moving() const { return moving_; }
    int currentPoint() const { return index_; }  // the waypoint last reached
    const WaypointPath* path() const { return path_.get(); }

    void onUpdate() override;
    void onDeactivated() override { Stop(); }

private:
    void Reached(int i);
    void Face(Vec2 way);

    Ref<WaypointPath> path_;
    bool moving_ = false;
    int index_ = 0;   // the waypoint last reached
    int step_ = 1;    // +1 forwards, -1 backwards
    int stopAt_ = -1;
    DelayedCall stopLater_;
};

}  // namespace fb
