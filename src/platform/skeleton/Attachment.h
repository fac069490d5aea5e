// What a slot can show: vector shapes drawn in the bone's frame, or a bounding box (hitbox).
#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace fb {

enum class ShapeType { Polygon, Circle, Ellipse, Capsule, RoundedRect };

// One vector primitive. Its own frame sits at (x, y) in the bone's frame, turned by rotation.
struct ShapePart {
    ShapeType type = ShapeType::Circle;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;            // degrees, counter-clockwise
    std::vector<Vec2> points;         // Polygon: outline in the part's frame
    float radius = 0.0f;              // Circle; Capsule half-thickness
    float radiusX = 0.0f;             // Ellipse
    float radiusY = 0.0f;             // Ellipse
    float length = 0.0f;              // Capsule: axis from (0,0) to (length,0)
    float width = 0.0f;               // RoundedRect, centred on the part's origin
    float height = 0.0f;              // RoundedRect
    float cornerRadius = 0.0f;        // RoundedRect
    Color fill{1, 1, 1, 1};
    bool hasGradient = false;         // fill blends into fill2 across the part
    Color fill2{1, 1, 1, 1};
    float gradientAngle = 90.0f;      // direction fill -> fill2 in the part's frame, degrees
    Color outline{0, 0, 0, 0};        // drawn only when outlineWidth > 0
    float outlineWidth = 0.0f;
    bool hasGlow = false;             // additive halo around the part
    Color glow{1, 1, 1, 1};
    float glowRadius = 0.0f;
};

enum class AttachmentType { Shape, BoundingBox };

struct Attachment {
    std::string name;
    AttachmentType type = AttachmentType::Shape;
    std::vector<ShapePart> parts;     // Shape: drawn in order
    std::vector<Vec2> polygon;        // BoundingBox: convex or concave outline in the bone's frame
};

}  // namespace fb
