// A vector path: one or more contours of lines, curves and arcs in a local frame.
// Curves are flattened into points when the path is drawn, at the drawing's pixel scale.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/draw/Rect.h"

namespace fb {

// One flattened contour.
struct Contour {
    std::vector<Vec2> points;
    bool closed = false;
};

class Path {
public:
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Arc about `centre` from angle a0 to a1 (radians, y axis of the local frame; a1 < a0 runs
    // backwards). Joins the current point with a line when a contour is open.
    Path& arc(Vec2 centre, float radius, float a0, float a1);
    Path& ellipseArc(Vec2 centre, Vec2 radii, float a0, float a1);
    Path& close();

    // Whole closed shapes, each its own contour.
    Path& circle(Vec2 centre, float radius) { return ellipse(centre, {radius, radius}); }
    Path& ellipse(Vec2 centre, Vec2 radii);
    Path& rect(const Rect& r);
    Path& roundRect(const Rect& r, float radius);
    // A stadium from a to b with the given radius.
    Path& capsule(Vec2 a, Vec2 b, float radius);
    Path& polygon(const Vec2* points, int count);

    bool empty() const { return commands_.empty(); }
    // Empties the path, keeping its storage.
    void clear() {
        commands_.clear();
        open_ = false;
    }
    // Flattens into contours; `tolerance` is the largest allowed chord error in local units.
    std::vector<Contour> flatten(float tolerance) const;
    // The same into `out`, reusing its storage (hot drawing paths keep one around).
    void flatten(float tolerance, std::vector<Contour>& out) const;

    // The tolerance only picks how many chords each curve and arc gets: these counts, one
    // per curve or arc in order. Two tolerances with the same counts flatten to the very
    // same points (PathCache relies on it).
    void segmentCounts(float tolerance, std::vector<int>& out) const;
    // Flattens with counts from segmentCounts.
    void flatten(std::span<const int> counts, std::vector<Contour>& out) const;
    // The commands compared bit for bit, and a hash of those bits.
    bool sameCommands(const Path& other) const;
    std::uint64_t hash() const;

private:
    enum class Op { Move, Line, Quad, Cubic, Arc, Close };
    struct Command {
        Op op;
        Vec2 p[3];       // end point last; controls first (arc: centre, radii)
        float a0 = 0.0f;  // arc angles
        float a1 = 0.0f;
    };
    std::vector<Command> commands_;
    bool open_ = false;  // a contour is in progress
};

// Segments needed for an arc of `radius` spanning `angle` radians at the given chord tolerance.
int arcSegments(float radius, float angle, float tolerance);

}  // namespace fb
