// Turns flattened contours (already in target pixels) into anti-aliased triangle meshes:
// the shape is shrunk by half the feather and ringed by a strip fading to transparent,
// so edges get about one pixel of coverage ramp.
#pragma once
#include <span>

#include "platform/base/Affine.h"
#include "platform/draw/Mesh.h"
#include "platform/draw/Paint.h"

namespace fb {

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

// How vertex colours are found: the paint lives in the shape's local frame.
struct VertexPaint {
    Paint paint;
    Affine pixelToLocal;    // inverse of the drawing transform
    Color tint = {};        // multiplied into every colour
    float coverage = 1.0f;  // extra alpha factor (hairlines thinner than a pixel)

    bool isSolid() const { return paint.isSolid(); }
    Color at(Vec2 pixel) const {
        Color c = paint.isSolid() ? paint.inner : paint.at(pixelToLocal.apply(pixel));
        c = c * tint;
        c.a *= coverage;
        return c;
    }
};

struct StrokeGeometry {
    float width = 1.0f;  // pixels
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    float miterLimit = 4.0f;
};

// How far the triangles of a fill reach beyond its contour's points, in pixels (miters
// and soft edge included): a contour whose points lie further than this outside the
// picture draws nothing there.
float fillReach(float feather);
// The same for a stroke whose longest segment is `longest` pixels (an inner corner is
// pulled back along its segments, so it can reach that far).
float strokeReach(const StrokeGeometry& geometry, float feather, float longest);

// Fills one closed contour (convex or simple concave). `feather` is the width in pixels of
// the soft edge (1 for crisp anti-aliasing, more for blurred shadows, 0 for hard edges).
void tessellateFill(Mesh& mesh, std::span<const Vec2> contour, const VertexPaint& paint, float feather = 1.0f);
// Strokes a polyline (closed when `closed`), with joins, caps and a soft edge on both sides.
void tessellateStroke(Mesh& mesh, std::span<const Vec2> line, bool closed, const StrokeGeometry& geometry,
                      const VertexPaint& paint, float feather = 1.0f);

}  // namespace fb
