#include "platform/draw/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/draw/Path.h"
#include "platform/draw/Triangulate.h"

namespace fb {

namespace {

constexpr float kMiterClamp = 4.0f;  // longest miter offset of a fill edge, in half-feathers

Vec2 perpLeft(Vec2 d) { return {-d.y, d.x}; }

// Drops repeated points (including last == first) that would make zero-length edges.
void cleanContour(std::span<const Vec2> in, bool closed, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : in)
        if (out.empty() || (out.back() - p).lengthSquared() > 1e-4f) out.push_back(p);
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).lengthSquared() <= 1e-4f) out.pop_back();
}

// Buffers reused from call to call, so tessellating allocates nothing once warm.
struct Scratch {
    std::vector<Vec2> pts, inner, outer, dir;
    std::vector<float> len;
    std::vector<int> tris;
};
thread_local Scratch scratch;

// Vertex colours of a shape: a solid paint is worked out once for all its vertices.
class ShapeColours {
public:
    explicit ShapeColours(const VertexPaint& paint)
        : paint_(paint), solid_(paint.isSolid()), colour_(paint.at({})), sdl_(toSdlColor(colour_)) {}
    Color at(Vec2 p) const { return solid_ ? colour_ : paint_.at(p); }
    SDL_Color sdlAt(Vec2 p) const { return solid_ ? sdl_ : toSdlColor(paint_.at(p)); }
    // The colour at p as bytes, and the same bytes with alpha 0 (the outside of a soft
    // edge): channels convert one by one, so this is toSdlColor of c.withAlpha(0).
    void sdlPairAt(Vec2 p, SDL_Color& opaque, SDL_Color& clear) const {
        opaque = sdlAt(p);
        clear = opaque;
        clear.a = 0;
    }

private:
    const VertexPaint& paint_;
    bool solid_;
    Color colour_;   // the colour everywhere when solid
    SDL_Color sdl_;  // the same, as vertex bytes
};

// Number of grid steps per triangle edge so radial gradients are sampled finely enough
// (solid and linear paints need none: linear ramps are split exactly, see addRampTriangle).
int gradientSteps(std::span<const Vec2> pts, const VertexPaint& paint) {
    if (paint.isSolid() || paint.paint.kind == Paint::Kind::Linear) return 1;
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    float size = std::max(hi.x - lo.x, hi.y - lo.y);
    return std::clamp(static_cast<int>(std::ceil(size / 40.0f)), 2, 6);
}

// Cuts a convex polygon by the line where `f` (affine) is zero, keeping the side where
// f·side >= 0. Crossing points are computed from the edge's endpoints in a fixed order, so
// the two triangles sharing an edge cut it at the very same point.
std::vector<Vec2> clipHalf(const std::vector<Vec2>& poly, const VertexPaint& paint, float level, float side) {
    std::vector<Vec2> out;
    auto f = [&](Vec2 p) { return (paint.paint.param(paint.pixelToLocal.apply(p)) - level) * side; };
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        if ((fa < 0) != (fb < 0)) {
            bool swap = b.x < a.x || (b.x == a.x && b.y < a.y);
            Vec2 p = swap ? b : a, q = swap ? a : b;
            float fp = swap ? fb : fa, fq = swap ? fa : fb;
            out.push_back(p + (q - p) * (fp / (fp - fq)));
        }
    }
    return out;
}

// Emits a triangle painted by a linear gradient, cut where the ramp starts and ends so that
// every piece is exactly linear (or constant) and vertex colours are exact.
void addRampTriangle(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, const VertexPaint& paint) {
    std::vector<Vec2> tri = {a, b, c};
    const std::vector<Vec2> bands[3] = {clipHalf(tri, paint, 0.0f, -1.0f),
                                        clipHalf(clipHalf(tri, paint, 0.0f, 1.0f), paint, 1.0f, -1.0f),
                                        clipHalf(tri, paint, 1.0f, 1.0f)};
    for (const std::vector<Vec2>& poly : bands) {
        if (poly.size() < 3) continue;
        int base = static_cast<int>(mesh.vertices.size());
        for (Vec2 p : poly) mesh.addVertex(p, paint.at(p));
        for (size_t i = 1; i + 1 < poly.size(); ++i) mesh.addTriangle(base, base + int(i), base + int(i) + 1);
    }
}

// Emits triangle (a, b, c) split into a regular grid of steps² triangles, colours sampled
// at every grid point.
void addGridTriangle(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, int steps, const VertexPaint& paint) {
    if (steps <= 1) {
        mesh.addTriangle(mesh.addVertex(a, paint.at(a)), mesh.addVertex(b, paint.at(b)), mesh.addVertex(c, paint.at(c)));
        return;
    }
    int base = static_cast<int>(mesh.vertices.size());
    auto index = [&](int i, int j) {  // row-major over the triangular grid
        return base + j * (steps + 1) - j * (j - 1) / 2 + i;
    };
    for (int j = 0; j <= steps; ++j)
        for (int i = 0; i + j <= steps; ++i) {
            // Points on the triangle's edges are interpolated along that edge alone, so they
            // lie exactly on it and meet the neighbouring soft edge without a gap.
            Vec2 p = j == 0              ? lerp(a, b, float(i) / steps)
                     : i == 0            ? lerp(a, c, float(j) / steps)
                     : i + j == steps    ? lerp(b, c, float(j) / steps)
                                         : a + (b - a) * (float(i) / steps) + (c - a) * (float(j) / steps);
            mesh.addVertex(p, paint.at(p));
        }
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i + j < steps; ++i) {
            mesh.addTriangle(index(i, j), index(i + 1, j), index(i, j + 1));
            if (i + j < steps - 1) mesh.addTriangle(index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
        }
}

// One cross-section of a stroke: its left and right edge points and the directions the
// soft edge grows along (scaled like the offsets, so miters keep the fringe width).
struct Section {
    Vec2 l, r;
    Vec2 ln, rn;
    bool fade = false;  // fully transparent (the soft end of a butt or square cap)
};

Section straightSection(Vec2 p, Vec2 n, float hw, bool fade = false) {
    return {p + n * hw, p - n * hw, n, -n, fade};
}

void addCap(std::vector<Section>& out, Vec2 p, Vec2 d, float hw, float half, LineCap cap, bool start) {
    Vec2 n = perpLeft(d);
    float towards = start ? -1.0f : 1.0f;  // direction leaving the line
    if (cap == LineCap::Round) {
        int steps = std::max(2, arcSegments(hw, kPi * 0.5f, 0.25f));
        for (int k = 0; k <= steps; ++k) {
            int kk = start ? k : steps - k;
            float th = (kPi * 0.5f) * kk / steps;
            Vec2 dl = n * std::sin(th) + d * (towards * std::cos(th));
            Vec2 dr = -n * std::sin(th) + d * (towards * std::cos(th));
            out.push_back({p + dl * hw, p + dr * hw, dl, dr});
        }
        return;
    }
    float ext = cap == LineCap::Square ? hw : 0.0f;
    Vec2 edge = p + d * (towards * ext);
    Section inner = straightSection(edge - d * (towards * half), n, hw);
    Section outer = straightSection(edge + d * (towards * half), n, hw, true);
    if (start) { out.push_back(outer); out.push_back(inner); }
    else { out.push_back(inner); out.push_back(outer); }
}

// The widest angle one chord of a round join may span at half width hw, worked out once
// per stroke.
struct RoundChord {
    float chord;
    float quickCos;  // cos(0.99 chord): normals closer than this surely need one chord

    explicit RoundChord(float hw)
        : chord(hw > 0.25f ? 2.0f * std::acos(1.0f - 0.25f / hw) : kPi), quickCos(std::cos(0.99f * chord)) {}

    // Chords needed by a round join between normals n0 and n1.
    int steps(Vec2 n0, Vec2 n1) const {
        float cosine = clamp(dot(n0, n1), -1.0f, 1.0f);
        // Most joins of a smooth outline turn by far less than a chord: no arc cosine then
        // (the 1% margin dwarfs the rounding of cos and acos, so the count is the same).
        if (cosine >= quickCos) return 1;
        return std::max(1, static_cast<int>(std::ceil(std::acos(cosine) / chord)));
    }
};

void addJoin(std::vector<Section>& out, Vec2 p, Vec2 d0, Vec2 d1, float len0, float len1,
             const StrokeGeometry& g, float hw, const RoundChord& round) {
    Vec2 n0 = perpLeft(d0), n1 = perpLeft(d1);
    Vec2 dm = (n0 + n1) * 0.5f;
    float d2 = dm.lengthSquared();
    Vec2 miter = d2 > 1e-6f ? dm / d2 : n0;
    float turn = cross(d0, d1);
    if (std::fabs(turn) < 1e-4f && dot(d0, d1) > 0) {
        out.push_back(straightSection(p, miter, hw));
        return;
    }
    float side = dot(n0, d1) < 0 ? 1.0f : -1.0f;  // +1: the left side is the outer one
    // Inner corner: the miter point, pulled back so it never passes a segment's far end.
    Vec2 innerDir = miter * -side;
    float innerLen = innerDir.length() * hw, maxLen = std::max(std::min(len0, len1), hw);
    if (innerLen > maxLen) innerDir *= maxLen / innerLen;
    Vec2 inner = p + innerDir * hw;
    auto push = [&](Vec2 outerDir) {
        Vec2 outerPt = p + outerDir * hw;
        out.push_back(side > 0 ? Section{outerPt, inner, outerDir, innerDir} : Section{inner, outerPt, innerDir, outerDir});
    };
    bool miterFits = miter.length() <= g.miterLimit;
    if (g.join == LineJoin::Miter && miterFits) {
        push(miter * side);
    } else if (g.join == LineJoin::Round && (round.steps(n0, n1) > 1 || !miterFits)) {
        Vec2 a = n0 * side, b = n1 * side;
        float angle = std::acos(clamp(dot(a, b), -1.0f, 1.0f));
        float sgn = cross(a, b) >= 0 ? 1.0f : -1.0f;
        int steps = round.steps(n0, n1);
        float a0 = std::atan2(a.y, a.x);
        for (int k = 0; k <= steps; ++k) {
            float t = a0 + sgn * angle * k / steps;
            push({std::cos(t), std::sin(t)});
        }
    } else if (g.join == LineJoin::Bevel || !miterFits) {
        push(n0 * side);
        push(n1 * side);
    } else {  // a round join so shallow that its arc would be a single chord: the miter is as good
        push(miter * side);
    }
}

}  // namespace

float fillReach(float feather) {
    // The outer ring: the outset (at most the feather) along a miter of at most kMiterClamp.
    return kMiterClamp * std::max(feather, 0.0f) + 1.0f;
}

float strokeReach(const StrokeGeometry& g, float feather, float longest) {
    float half = std::max(feather, 0.0f) * 0.5f;
    float hw = std::max(std::max(g.width, feather) * 0.5f, 1e-6f);  // hairlines are widened to the feather
    float miter = std::max(g.miterLimit, 1.0f);
    float inner = std::max(longest, hw);  // the pulled-back inner corner, from its point
    // Edge points, their soft edge (directions as long as the offsets, over hw), and a cap.
    return std::max(hw * miter, inner) + half * std::max(miter, inner / hw) + 2 * (hw + half) + 1.0f;
}

void tessellateFill(Mesh& mesh, std::span<const Vec2> contour, const VertexPaint& basePaint, float feather) {
    std::vector<Vec2>& pts = scratch.pts;
    cleanContour(contour, true, pts);
    if (pts.size() < 3) return;
    float area = signedArea2(pts);
    if (std::fabs(area) < 1e-3f) return;
    if (area < 0) std::reverse(pts.begin(), pts.end());
    int n = static_cast<int>(pts.size());
    // The soft edge straddles the outline: half inside, half outside. A feather wider than
    // the shape itself (blurred shadows) cannot shrink it that far, so it grows outwards
    // instead and the shape fades as a real blur would.
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    float half = std::max(feather, 0.0f) * 0.5f;
    float insetLimit = 0.15f * std::min(hi.x - lo.x, hi.y - lo.y);
    float inset = std::min(half, insetLimit), outset = 2 * half - inset;
    VertexPaint paint = basePaint;
    if (inset < half) paint.coverage *= std::max(inset / half, 0.2f);

    // Offset every vertex along its miter so the soft edge keeps a constant width.
    std::vector<Vec2>& inner = scratch.inner;
    std::vector<Vec2>& outer = scratch.outer;
    inner.resize(n);
    outer.resize(n);
    for (int i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Vec2 e0 = (cur - prev).normalized(), e1 = (next - cur).normalized();
        Vec2 dm = (Vec2{e0.y, -e0.x} + Vec2{e1.y, -e1.x}) * 0.5f;
        float d2 = dm.lengthSquared();
        Vec2 miter = d2 > 1e-6f ? dm / d2 : Vec2{e0.y, -e0.x};
        float len = miter.length();
        if (len > kMiterClamp) miter *= kMiterClamp / len;
        inner[i] = cur - miter * inset;
        outer[i] = cur + miter * outset;
    }

    // Interior: a fan (convex) or ear-clipped triangles, refined for gradients.
    std::vector<int>& tris = scratch.tris;
    tris.clear();
    if (isConvex(pts))
        for (int i = 1; i + 1 < n; ++i) tris.insert(tris.end(), {0, i, i + 1});
    else
        earClip(pts, tris);
    const std::vector<Vec2>& body = half > 0 ? inner : pts;
    bool linear = !paint.isSolid() && paint.paint.kind == Paint::Kind::Linear;
    bool withinRamp = true;
    if (linear)
        for (Vec2 p : body) {
            float t = paint.paint.param(paint.pixelToLocal.apply(p));
            if (t < -0.001f || t > 1.001f) withinRamp = false;
        }
    int steps = gradientSteps(pts, paint);
    ShapeColours colours(paint);
    if (linear && !withinRamp) {
        for (size_t t = 0; t < tris.size(); t += 3) addRampTriangle(mesh, body[tris[t]], body[tris[t + 1]], body[tris[t + 2]], paint);
    } else if (steps > 1 && isConvex(pts)) {
        // Radial: slices from the centre sample the ramp along the radius.
        Vec2 centre;
        for (Vec2 p : body) centre += p;
        centre = centre / float(n);
        for (int i = 0; i < n; ++i) addGridTriangle(mesh, centre, body[i], body[(i + 1) % n], steps, paint);
    } else if (steps > 1) {
        for (size_t t = 0; t < tris.size(); t += 3) addGridTriangle(mesh, body[tris[t]], body[tris[t + 1]], body[tris[t + 2]], steps, paint);
    } else {
        int base = static_cast<int>(mesh.vertices.size());
        for (Vec2 p : body) mesh.addColourBytes(p, colours.sdlAt(p));
        for (int idx : tris) mesh.indices.push_back(base + idx);
    }

    // Soft edge: opaque on the inner ring, transparent on the outer one.
    if (half <= 0) return;
    int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
        SDL_Color c, clear;
        colours.sdlPairAt(pts[i], c, clear);
        mesh.addColourBytes(inner[i], c);
        mesh.addColourBytes(outer[i], clear);
    }
    for (int i = 0; i < n; ++i) {
        int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        mesh.addQuad(a, a + 1, b + 1, b);
    }
}

void tessellateStroke(Mesh& mesh, std::span<const Vec2> line, bool closed, const StrokeGeometry& g,
                      const VertexPaint& basePaint, float feather) {
    std::vector<Vec2>& pts = scratch.pts;
    cleanContour(line, closed, pts);
    int n = static_cast<int>(pts.size());
    if (n < 2 || g.width <= 0) return;
    VertexPaint paint = basePaint;
    float half = std::max(feather, 0.0f) * 0.5f;
    float width = g.width;
    if (width < feather) {  // hairline: keep a pixel-wide ramp, fade by the missing width
        paint.coverage *= width / feather;
        width = feather;
    }
    float hw = width * 0.5f;

    int segs = closed ? n : n - 1;
    std::vector<Vec2>& dir = scratch.dir;
    std::vector<float>& len = scratch.len;
    dir.resize(segs);
    len.resize(segs);
    for (int i = 0; i < segs; ++i) {
        Vec2 d = pts[(i + 1) % n] - pts[i];
        len[i] = d.length();
        dir[i] = d / len[i];
    }
    thread_local std::vector<Section> sections;
    sections.clear();
    const RoundChord round(hw);
    if (closed) {
        for (int i = 0; i < n; ++i) {
            int prev = (i + segs - 1) % segs;
            addJoin(sections, pts[i], dir[prev], dir[i], len[prev], len[i], g, hw, round);
        }
    } else {
        addCap(sections, pts[0], dir[0], hw, half, g.cap, true);
        for (int i = 1; i + 1 < n; ++i) addJoin(sections, pts[i], dir[i - 1], dir[i], len[i - 1], len[i], g, hw, round);
        addCap(sections, pts[n - 1], dir[segs - 1], hw, half, g.cap, false);
    }

    int base = static_cast<int>(mesh.vertices.size());
    ShapeColours colours(paint);
    for (const Section& s : sections) {
        // The inner vertices are opaque (alpha × 1) or, at a faded end, clear (alpha × 0).
        SDL_Color cl, clClear, cr, crClear;
        colours.sdlPairAt(s.l, cl, clClear);
        colours.sdlPairAt(s.r, cr, crClear);
        mesh.addColourBytes(s.l + s.ln * half, clClear);
        mesh.addColourBytes(s.l - s.ln * half, s.fade ? clClear : cl);
        mesh.addColourBytes(s.r - s.rn * half, s.fade ? crClear : cr);
        mesh.addColourBytes(s.r + s.rn * half, crClear);
    }
    int count = static_cast<int>(sections.size());
    int links = closed ? count : count - 1;
    for (int i = 0; i < links; ++i) {
        int a = base + 4 * i, b = base + 4 * ((i + 1) % count);
        for (int k = 0; k < 3; ++k) mesh.addQuad(a + k, a + k + 1, b + k + 1, b + k);
    }
}

}  // namespace fb
