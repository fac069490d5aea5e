// What the hero and enemy rigs share: the figure child that draws the skeleton, the
// dynamic body with its solid box, and points placed at the bones of the setup pose.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Object.h"

namespace fb {

// A child "Figure" of `root` with `skeleton` loaded in `skin` ("" the default one),
// drawn on `sortingLayer`; `turned` mirrors it (art authored facing +x then faces -x).
SkeletonAnimation& addFigure(Object& root, const std::string& skeleton, const std::string& skin,
                             const std::string& sortingLayer, bool turned);

// A dynamic body on `root` with one solid box of `size`, feet at the object's origin,
// weighing `mass`, without friction (walks slide along the ground).
void addBody(Object& root, Vec2 size, float mass, float gravityScale);

// The figure's setup pose at the origin, at the skeleton's scale: where the bones of a
// figure that no animation moved are, in the figure's own (unturned) frame.
class SetupPose {
public:
    explicit SetupPose(const SkeletonAnimation& figure);
    // The same for a figure that may be missing (null: no bones).
    explicit SetupPose(const SkeletonAnimation* figure);

    // The origin of bone `name`; nothing when there is no such bone (or no skeleton).
    std::optional<Vec2> bone(const std::string& name) const;
    // The posed skeleton (null when the figure has none).
    const Skeleton* skeleton() const { return pose_.get(); }

private:
    std::unique_ptr<Skeleton> pose_;
};

// A child object `name` of `root` at local position `at`.
Ref<Object> pointObject(Object& root, const std::string& name, Vec2 at);

// A child object named after the bone `name` at the bone's place in `pose`, else at
// `fallback`.
Ref<Object> bonePoint(Object& root, const SetupPose& pose, const std::string& name, Vec2 fallback);

}  // namespace fb
