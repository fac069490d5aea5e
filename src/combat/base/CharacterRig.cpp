/*
 * Assembles the parts of a character on its root object: a child that draws the skeleton, a
 * physics body, and child points for places on the figure. SetupPose works on its own copy of the
 * skeleton, so bone positions can be read whatever animation the live figure plays. bonePoint
 * looks a bone up there and hands the position to pointObject. The figure must therefore have its
 * skeleton loaded before a SetupPose is made from it.
 */
#include "combat/base/CharacterRig.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace fb {

SkeletonAnimation& addFigure(Object& root, const std::string& skeleton, const std::string& skin,
                             const std::string& sortingLayer, bool turned) {
    Object& f = root.world().createObject("Figure", &root);
    // Mirrors only the child, leaving the root's own facing free to change separately.
    f.transform().setFlipped(turned);
    auto& figure = f.addComponent<SkeletonAnimation>();
    figure.sortingLayer = sortingLayer;
    figure.load(skeleton, skin);
    return figure;
}

void addBody(Object& root, Vec2 size, float mass, float gravityScale) {
    auto& body = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    body.setGravityScale(gravityScale);
    // Raising the centre by half the height puts the bottom edge at the origin: a height of 2
    // spans y from 0 to 2.
    auto& box = root.addComponent<BoxCollider2D>(size, Vec2{0, size.y * 0.5f});
    // Density is mass over area, so mass 4 on a 1 by 2 box gives 2. Both sides must be nonzero.
    box.setDensity(mass / (size.x * size.y));
    box.setFriction(0.0f);
}

SetupPose::SetupPose(const SkeletonAnimation& figure) {
    const Skeleton* live = figure.skeleton();
    if (!live) return;
    pose_ = std::make_unique<Skeleton>(live->sharedData());
    // The scale is set before the world transforms are computed, so that bone origins include it.
    pose_->scaleX = pose_->scaleY = pose_->data().scale;
    pose_->setToSetupPose();
    pose_->updateWorldTransform();
}

SetupPose::SetupPose(const SkeletonAnimation* figure) {
    // A null figure leaves the pose empty, and bone then finds nothing.
    if (figure) *this = SetupPose(*figure);
}

std::optional<Vec2> SetupPose::bone(const std::string& name) const {
    if (pose_)
        for (const Bone& b : pose_->bones())
            if (b.data->name == name) return b.world.origin();
    return std::nullopt;
}

Ref<Object> pointObject(Object& root, const std::string& name, Vec2 at) {
    Object& p = root.world().createObject(name, &root);
    p.transform().setLocalPosition(at);
    return Ref<Object>(&p);
}

Ref<Object> bonePoint(Object& root, const SetupPose& pose, const std::string& name, Vec2 fallback) {
    return pointObject(root, name, pose.bone(name).value_or(fallback));
}

}  // namespace fb
