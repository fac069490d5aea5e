/*
 * Records move, line, curve and arc commands, then turns them into points in two passes. The first
 * picks a chord count for each curve or arc from the tolerance; the second computes the points
 * from the commands and those counts alone. Both walk the commands in the same order, so the nth
 * count belongs to the nth curve or arc. The building methods share open_, which makes a drawing
 * command with no contour in progress record a Move first, so flattening has a contour to append
 * to.
 */
#include "platform/draw/Path.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fb {

// A chord spanning angle s strays radius * (1 - cos(s / 2)) from its arc; equating that with the
// tolerance gives the step. At radius 100, tolerance 0.25 and a full turn, the step is about
// 0.141, so 6.283 / 0.141 rounds up to 45.
int arcSegments(float radius, float angle, float tolerance) {
    radius = std::fabs(radius);
    angle = std::fabs(angle);
    // For smaller radii 1 - tolerance / radius can drop below -1, where acos is undefined, so
    // quarter turns are used: 4 for a full circle.
    if (radius <= tolerance) return std::max(2, static_cast<int>(std::ceil(angle / (kPi * 0.5f))));
    float step = 2.0f * std::acos(1.0f - tolerance / radius);
    // With a huge radius the step can round to 0; the floor keeps the division finite.
    int n = static_cast<int>(std::ceil(angle / std::max(step, 1e-3f)));
    return std::clamp(n, 2, 512);
}

Path& Path::moveTo(Vec2 p) {
    commands_.push_back({Op::Move, {p, p, p}});
    open_ = true;
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    if (!open_) return moveTo(p);
    commands_.push_back({Op::Line, {p, p, p}});
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // With no contour open, the control point doubles as the curve's start.
    if (!open_) moveTo(control);
    commands_.push_back({Op::Quad, {control, p, p}});
    return *this;
}

Path& Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (!open_) moveTo(c1);
    commands_.push_back({Op::Cubic, {c1, c2, p}});
    return *this;
}

Path& Path::arc(Vec2 centre, float radius, float a0, float a1) {
    return ellipseArc(centre, {radius, radius}, a0, a1);
}

Path& Path::ellipseArc(Vec2 centre, Vec2 radii, float a0, float a1) {
    Vec2 start = centre + Vec2{std::cos(a0) * radii.x, std::sin(a0) * radii.y};
    // An open contour needs no Line here: flattening also emits the arc's first point, which forms
    // the joining edge.
    if (!open_) moveTo(start);
    commands_.push_back({Op::Arc, {centre, radii, radii}, a0, a1});
    return *this;
}

Path& Path::close() {
    if (open_) commands_.push_back({Op::Close, {}});
    open_ = false;
    return *this;
}

Path& Path::ellipse(Vec2 centre, Vec2 radii) {
    open_ = false;
    moveTo(centre + Vec2{radii.x, 0});
    ellipseArc(centre, radii, 0.0f, 2.0f * kPi);
    return close();
}

Path& Path::rect(const Rect& r) {
    open_ = false;
    moveTo(r.min()).lineTo({r.x + r.w, r.y}).lineTo(r.max()).lineTo({r.x, r.y + r.h});
    return close();
}

Path& Path::roundRect(const Rect& r, float radius) {
    // Corners larger than half the shorter side would overlap, so radius 30 on a 100×40 rectangle
    // becomes 20.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0.0f) return rect(r);
    open_ = false;
    float x0 = r.x + radius, x1 = r.x + r.w - radius, y0 = r.y + radius, y1 = r.y + r.h - radius;
    moveTo({x0, r.y});
    arc({x1, y0}, radius, -kPi * 0.5f, 0.0f);
    arc({x1, y1}, radius, 0.0f, kPi * 0.5f);
    arc({x0, y1}, radius, kPi * 0.5f, kPi);
    arc({x0, y0}, radius, kPi, kPi * 1.5f);
    return close();
}

Path& Path::capsule(Vec2 a, Vec2 b, float radius) {
    Vec2 d = b - a;
    float angle = d.lengthSquared() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f;
    // Makes the first arc start its own contour; otherwise a line would join it to an unfinished
    // one.
    open_ = false;
    arc(b, radius, angle - kPi * 0.5f, angle + kPi * 0.5f);
    arc(a, radius, angle + kPi * 0.5f, angle + kPi * 1.5f);
    return close();
}

Path& Path::polygon(const Vec2* points, int count) {
    // With a count of 0 this stops close() from closing an earlier contour.
    open_ = false;
    for (int i = 0; i < count; ++i) i == 0 ? moveTo(points[i]) : lineTo(points[i]);
    return close();
}

// Curves are split into chords whose count follows the control polygon length.
static int curveSegments(float polygonLength, float tolerance) {
    // Length 100 at tolerance 0.25 gives sqrt(400) * 0.9 = 18 chords; a quarter of the tolerance
    // doubles that.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(polygonLength / std::max(tolerance, 1e-4f)) * 0.9f)), 2, 128);
}

std::vector<Contour> Path::flatten(float tolerance) const {
    std::vector<Contour> out;
    flatten(tolerance, out);
    return out;
}

void Path::flatten(float tolerance, std::vector<Contour>& out) const {
    thread_local std::vector<int> counts;
    segmentCounts(tolerance, counts);
    flatten(counts, out);
}

// The point an arc ends on, exactly as flatten() computes its last point.
static Vec2 arcEnd(Vec2 centre, Vec2 radii, float a0, float a1, int n) {
    // The ratio is 1, but going through lerp keeps the rounding of the flattening loop, which a1
    // itself might not match.
    float a = lerp(a0, a1, float(n) / n);
    return centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y};
}

void Path::segmentCounts(float tolerance, std::vector<int>& out) const {
    out.clear();
    // The current point is only needed by curves; after an arc it is found when one asks.
    Vec2 current;
    const Command* lastArc = nullptr;
    auto here = [&] {
        // out.back() is still this arc's count: curves call here() before pushing their own, and a
        // later arc replaces lastArc.
        if (lastArc) current = arcEnd(lastArc->p[0], lastArc->p[1], lastArc->a0, lastArc->a1, out.back());
        lastArc = nullptr;
        return current;
    };
    for (const Command& c : commands_) {
        switch (c.op) {
        case Op::Move:
        case Op::Line:
            current = c.p[0];
            lastArc = nullptr;
            break;
        case Op::Quad: {
            Vec2 p0 = here();
            out.push_back(curveSegments(distance(p0, c.p[0]) + distance(c.p[0], c.p[1]), tolerance));
            current = c.p[1];
            break;
        }
        case Op::Cubic: {
            Vec2 p0 = here();
            out.push_back(curveSegments(distance(p0, c.p[0]) + distance(c.p[0], c.p[1]) + distance(c.p[1], c.p[2]), tolerance));
            current = c.p[2];
            break;
        }
        case Op::Arc:
            out.push_back(arcSegments(std::max(c.p[1].x, c.p[1].y), c.a1 - c.a0, tolerance));
            lastArc = &c;
            break;
        case Op::Close: break;
        }
    }
}

// Comparing bits makes 0.0 and -0.0 differ, which can only cost a cache hit.
bool Path::sameCommands(const Path& other) const {
    return commands_.size() == other.commands_.size() &&
           (commands_.empty() || std::memcmp(commands_.data(), other.commands_.data(), commands_.size() * sizeof(Command)) == 0);
}

std::uint64_t Path::hash() const {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the commands' words
    for (const Command& c : commands_) {
        std::uint32_t words[sizeof(Command) / 4];
        std::memcpy(words, &c, sizeof words);
        for (std::uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    }
    return h;
}

// The counts must come from segmentCounts on these same commands, since each curve takes the next
// entry without a bounds check.
void Path::flatten(std::span<const int> counts, std::vector<Contour>& out) const {
    size_t used = 0;  // contours of `out` filled so far; the rest keep their storage for reuse
    size_t curve = 0;  // next of `counts`
    auto begin = [&] {
        if (used == out.size()) out.emplace_back();
        Contour& c = out[used++];
        c.points.clear();
        c.closed = false;
    };
    Vec2 current;
    auto add = [&](Vec2 p) {
        auto& pts = out[used - 1].points;
        if (pts.empty() || (pts.back() - p).lengthSquared() > 1e-10f) pts.push_back(p);
        // Updated even when the point is dropped as a near duplicate, so a following curve starts
        // at the exact end.
        current = p;
    };
    for (const Command& c : commands_) {
        switch (c.op) {
        case Op::Move:
            begin();
            add(c.p[0]);
            break;
        case Op::Line: add(c.p[0]); break;
        case Op::Quad: {
            Vec2 p0 = current;
            int n = counts[curve++];
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / n, u = 1 - t;
                add(p0 * (u * u) + c.p[0] * (2 * u * t) + c.p[1] * (t * t));
            }
            break;
        }
        case Op::Cubic: {
            Vec2 p0 = current;
            int n = counts[curve++];
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / n, u = 1 - t;
                add(p0 * (u * u * u) + c.p[0] * (3 * u * u * t) + c.p[1] * (3 * u * t * t) + c.p[2] * (t * t * t));
            }
            break;
        }
        case Op::Arc: {
            Vec2 centre = c.p[0], radii = c.p[1];
            int n = counts[curve++];
            // Starts at 0, unlike the curves, because the arc's start may lie away from the
            // current point.
            for (int i = 0; i <= n; ++i) {
                float a = lerp(c.a0, c.a1, float(i) / n);
                add(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
            }
            break;
        }
        case Op::Close: {
            auto& pts = out[used - 1].points;
            // The closed flag already implies the edge back to the start. A circle of 4 chords
            // adds 6 points: the arc's first repeats the Move and is skipped, its last is removed
            // here, leaving 4.
            if (pts.size() > 1 && (pts.front() - pts.back()).lengthSquared() < 1e-8f) pts.pop_back();
            out[used - 1].closed = true;
            break;
        }
        }
    }
    out.resize(used);
}

}  // namespace fb
