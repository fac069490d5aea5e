/*
 * Turns skeleton shapes into painter calls. Both draw overloads empty shapes_, have it refilled in
 * back-to-front order, paint it through drawShapes and finish with the debug overlay. Each shape
 * becomes a path in its part's own frame and is placed by its transform, so gradient ends and
 * outline widths are local to the part. The member buffers are scratch space whose storage is
 * reused between calls.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

// The part's outline in its own frame, into `path` (its storage reused).
void pathOf(const ShapePart& part, Path& path) {
    path.clear();
    switch (part.type) {
        case ShapeType::Polygon: path.polygon(part.points.data(), int(part.points.size())); break;
        case ShapeType::Circle: path.circle({0, 0}, part.radius); break;
        case ShapeType::Ellipse: path.ellipse({0, 0}, {part.radiusX, part.radiusY}); break;
        case ShapeType::Capsule: path.capsule({0, 0}, {part.length, 0}, part.radius); break;
        case ShapeType::RoundedRect:
            path.roundRect(Rect::centred({0, 0}, {part.width, part.height}), part.cornerRadius);
            break;
    }
}

// The part's reach along unit direction d from its origin: [lo, hi].
void extentAlong(const ShapePart& part, Vec2 d, float& lo, float& hi) {
    // For all but the polygon, c is the middle of the reach along d and e is half its length.
    float e = 0.0f, c = 0.0f;
    switch (part.type) {
        case ShapeType::Polygon:
            // Starting from a real point, not from 0, gives the true range of a polygon that lies
            // away from its origin. With no points the range is 0 to 0.
            lo = hi = part.points.empty() ? 0.0f : dot(part.points[0], d);
            for (Vec2 p : part.points) {
                lo = std::min(lo, dot(p, d));
                hi = std::max(hi, dot(p, d));
            }
            return;
        case ShapeType::Circle: e = part.radius; break;
        case ShapeType::Ellipse: e = std::hypot(part.radiusX * d.x, part.radiusY * d.y); break;
        case ShapeType::Capsule:
            // The capsule runs from the origin to (length, 0), so its middle is off the origin.
            // Length 40 and radius 5 with d = (1, 0) give c = 20 and e = 25, a range of -5 to 45.
            c = part.length * 0.5f * d.x;
            e = std::fabs(c) + part.radius;
            break;
        case ShapeType::RoundedRect:
            // Measured to the square corners; cornerRadius does not shorten the range.
            e = std::fabs(part.width * 0.5f * d.x) + std::fabs(part.height * 0.5f * d.y);
            break;
    }
    lo = c - e;
    hi = c + e;
}

// The gradient axis passes through the part's origin and its ends just reach the outline's extent.
// A circle of radius 10 at 90 degrees runs from about (0, -10) to (0, 10).
Paint paintOf(const DrawShape& s) {
    const ShapePart& part = *s.part;
    if (!part.hasGradient) return Paint::solid(s.fill);
    float a = part.gradientAngle * kDegToRad;
    Vec2 d{std::cos(a), std::sin(a)};
    float lo = 0, hi = 0;
    extentAlong(part, d, lo, hi);
    return Paint::linear(d * lo, d * hi, s.fill, s.fill2);
}

}  // namespace

void SkeletonRenderer::drawShapes(Painter& painter, std::span<const DrawShape> shapes) {
    for (const DrawShape& s : shapes) {
        const ShapePart& part = *s.part;
        PainterScope scope(painter);
        painter.transform(s.transform);
        Path& path = path_;
        pathOf(part, path);
        // The glow is painted before the body, so the fill lands on top of it, and additive
        // blending is confined to the inner scope.
        if (part.hasGlow && part.glowRadius > 0.0f && s.glow.a > 0.0f) {
            PainterScope glow(painter);
            painter.setBlend(BlendMode::Additive);
            painter.softFill(path, part.glowRadius, Paint::solid(s.glow));
        }
        if (part.outlineWidth > 0.0f && s.outline.a > 0.0f)
            painter.fillOutlined(path, paintOf(s), s.outline, part.outlineWidth);
        else
            painter.fill(path, paintOf(s));
    }
}

void SkeletonRenderer::draw(Painter& painter, const Skeleton& skeleton) {
    // collectShapes appends, so without this the previous frame's shapes would be drawn again.
    shapes_.clear();
    collectShapes(skeleton, shapes_);
    drawShapes(painter, shapes_);
    drawDebug(painter, skeleton);
}

void SkeletonRenderer::draw(Painter& painter, const Skeleton& skeleton, const SkeletonEffects& effects) {
    shapes_.clear();
    effects.collect(skeleton, shapes_);
    drawShapes(painter, shapes_);
    drawDebug(painter, skeleton);
}

void SkeletonRenderer::drawDebug(Painter& painter, const Skeleton& skeleton) {
    const float px = 1.5f / painter.pixelsPerUnit();  // 1.5 pixels wide at any zoom
    if (showBones) {
        for (const Bone& b : skeleton.bones()) {
            Vec2 from = b.world.origin();
            // Short bones are drawn at least 4 units long, so that one of zero length still shows
            // a direction.
            Vec2 to = b.world.apply({std::max(b.data->length, 4.0f), 0});
            painter.line(from, to, px, Paint::solid({1, 0.9f, 0.2f, 0.9f}));
            painter.fillCircle(from, 2 * px, Paint::solid({1, 0.3f, 0.2f, 1}));
        }
    }
    if (showBoundingBoxes) {
        skeleton.activeBoundingBoxes(boxes_);
        StrokeStyle style;
        style.width = px;
        for (const ActiveBoundingBox& box : boxes_)
            painter.polyline(box.polygon, style, Paint::solid({0.2f, 1, 0.4f, 0.9f}), true);
    }
}

}  // namespace fb
