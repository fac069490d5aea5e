// Keeps a hitbox collider in step with a bounding box of the owner's skeleton: the
// collider is enabled only while an animation has the box open, and takes the box's
// extent. Put it on the hitbox object next to its collider and damage source.
#pragma once
#include <string>

#include "platform/physics/Collider.h"
#include "platform/render/SkeletonAnimation.h"

namespace fb {

class HitboxWindow : public Component {
public:
    std::string boxName;  // the bounding box's name in the skeleton

    explicit HitboxWindow(std::string box = {}) : boxName(std::move(box)) {}

    // True while the box is open (after the last late update).
    bool open() const { return open_; }

    void onActivated() override;
    void onLateUpdate() override;

private:
    SkeletonAnimation* figure();
    void apply(bool open, Vec2 min, Vec2 max);

    Ref<SkeletonAnimation> figure_;
    bool open_ = false;
};

}  // namespace fb
