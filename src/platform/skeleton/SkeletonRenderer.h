// Draws skeleton shapes (SkeletonShapes.h) through the vector Painter. Coordinates are the
// skeleton's world space: draw in Space::World (y up), or under any transform you set.
#pragma once
#include <span>
#include <vector>

#include "platform/draw/Painter.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonEffects.h"
#include "platform/skeleton/SkeletonShapes.h"

namespace fb {

class SkeletonRenderer {
public:
    bool showBones = false;           // debug: bone axes over the figure
    bool showBoundingBoxes = false;   // debug: the attached hitboxes

    // The live figure.
    void draw(Painter& painter, const Skeleton& skeleton);
    // Ghost trail, then the figure with its hurt flash.
    void draw(Painter& painter, const Skeleton& skeleton, const SkeletonEffects& effects);
    void drawShapes(Painter& painter, std::span<const DrawShape> shapes);

private:
    std::vector<DrawShape> shapes_;
    std::vector<ActiveBoundingBox> boxes_;
    Path path_;  // the part being drawn
    void drawDebug(Painter& painter, const Skeleton& skeleton);
};

}  // namespace fb
