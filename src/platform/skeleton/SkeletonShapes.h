// What a posed skeleton looks like: its visible vector shapes in world space, back to front,
// with the final colours. A renderer only has to draw these.
#pragma once
#include <string_view>
#include <vector>

#include "platform/base/Affine.h"
#include "platform/base/Math.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/Skeleton.h"

namespace fb {

struct DrawShape {
    ShapeType type = ShapeType::Circle;
    const ShapePart* part = nullptr;  // geometry, in the part's own frame
    Affine transform;                 // part frame -> world
    // The part's colours times skeleton colour times slot colour (alpha included), then
    // the tint below.
    Color fill, fill2, outline, glow;
    std::string_view slot;
};

// Extra colouring applied on top (hurt flash, ghosts).
struct ShapeTint {
    Color flash{1, 1, 1, 1};
    float flashAmount = 0.0f;         // 0..1 toward `flash`, alpha kept
    float alpha = 1.0f;               // multiplies every alpha
};

// Appends the skeleton's shapes (nothing when it is hidden). Uses the current world
// transforms: update them first.
void collectShapes(const Skeleton& skeleton, std::vector<DrawShape>& out, const ShapeTint& tint = {});

}  // namespace fb
