// Polygon helpers for filling: orientation, convexity and ear-clipping triangulation.
#pragma once
#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace fb {

// Twice the signed area (positive when the points turn counter-clockwise with y up).
float signedArea2(std::span<const Vec2> points);
bool isConvex(std::span<const Vec2> points);
// Triangulates a simple polygon (convex or concave, either winding) by ear clipping.
// Appends index triples into `points` to `out`; every output triangle has the winding of the
// polygon. Returns the number of triangles added (points.size() - 2 for a valid polygon).
int earClip(std::span<const Vec2> points, std::vector<int>& out);

}  // namespace fb
