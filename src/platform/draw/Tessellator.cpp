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
std::vector<Vec2> cleanContour(std::span<const Vec2> in, bool closed) {
    std::vector<Vec2> out;
    out.reserve(in.size());
    for (Vec2 p : in)
        if (out.empty() || (out.back() - p).lengthSquared() > 1e-4f) out.push_back(p);
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).lengthSquared() <= 1e-4f) out.pop_back();
    return out;
}

// Number of grid steps per triangle edge so gradients are sampled finely enough.
int gradientSteps(std::span<const Vec2> pts, const VertexPaint& paint) {
    if (paint.isSolid()) return 1;
    Vec2 lo = pts[0], hi = pts[0];
    bool withinRamp = true;
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        float t = paint.paint.param(paint.pixelToLocal.apply(p));
        if (t < -0.001f || t > 1.001f) withinRamp = false;
    }
    // A linear ramp is affine inside its range, so vertex colours are already exact.
    if (paint.paint.kind == Paint::Kind::Linear && withinRamp) return 1;
    float size = std::max(hi.x - lo.x, hi.y - lo.y);
    return std::clamp(static_cast<int>(std::ceil(size / 24.0f)), 2, 8);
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

void addJoin(std::vector<Section>& out, Vec2 p, Vec2 d0, Vec2 d1, float len0, float len1,
             const StrokeGeometry& g, float hw) {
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
    } else if (g.join == LineJoin::Round) {
        Vec2 a = n0 * side, b = n1 * side;
        float angle = std::acos(clamp(dot(a, b), -1.0f, 1.0f));
        float sgn = cross(a, b) >= 0 ? 1.0f : -1.0f;
        int steps = std::max(1, arcSegments(hw, angle, 0.25f));
        float a0 = std::atan2(a.y, a.x);
        for (int k = 0; k <= steps; ++k) {
            float t = a0 + sgn * angle * k / steps;
            push({std::cos(t), std::sin(t)});
        }
    } else {
        push(n0 * side);
        push(n1 * side);
    }
}

}  // namespace

void tessellateFill(Mesh& mesh, std::span<const Vec2> contour, const VertexPaint& basePaint, float feather) {
    std::vector<Vec2> pts = cleanContour(contour, true);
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
    std::vector<Vec2> inner(n), outer(n);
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

    // Interior.
    int steps = gradientSteps(pts, paint);
    const std::vector<Vec2>& body = half > 0 ? inner : pts;
    if (isConvex(pts)) {
        if (steps > 1) {
            Vec2 centre;
            for (Vec2 p : body) centre += p;
            centre = centre / float(n);
            for (int i = 0; i < n; ++i) addGridTriangle(mesh, centre, body[i], body[(i + 1) % n], steps, paint);
        } else {
            int base = static_cast<int>(mesh.vertices.size());
            for (Vec2 p : body) mesh.addVertex(p, paint.at(p));
            for (int i = 1; i + 1 < n; ++i) mesh.addTriangle(base, base + i, base + i + 1);
        }
    } else {
        std::vector<int> tris;
        earClip(pts, tris);
        if (steps > 1) {
            for (size_t t = 0; t < tris.size(); t += 3)
                addGridTriangle(mesh, body[tris[t]], body[tris[t + 1]], body[tris[t + 2]], steps, paint);
        } else {
            int base = static_cast<int>(mesh.vertices.size());
            for (Vec2 p : body) mesh.addVertex(p, paint.at(p));
            for (size_t t = 0; t < tris.size(); t += 3) mesh.addTriangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
        }
    }

    // Soft edge: opaque on the inner ring, transparent on the outer one.
    if (half <= 0) return;
    int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
        Color c = paint.at(pts[i]);
        mesh.addVertex(inner[i], c);
        mesh.addVertex(outer[i], c.withAlpha(0.0f));
    }
    for (int i = 0; i < n; ++i) {
        int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        mesh.addQuad(a, a + 1, b + 1, b);
    }
}

void tessellateStroke(Mesh& mesh, std::span<const Vec2> line, bool closed, const StrokeGeometry& g,
                      const VertexPaint& basePaint, float feather) {
    std::vector<Vec2> pts = cleanContour(line, closed);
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
    std::vector<Vec2> dir(segs);
    std::vector<float> len(segs);
    for (int i = 0; i < segs; ++i) {
        Vec2 d = pts[(i + 1) % n] - pts[i];
        len[i] = d.length();
        dir[i] = d / len[i];
    }
    std::vector<Section> sections;
    if (closed) {
        for (int i = 0; i < n; ++i) {
            int prev = (i + segs - 1) % segs;
            addJoin(sections, pts[i], dir[prev], dir[i], len[prev], len[i], g, hw);
        }
    } else {
        addCap(sections, pts[0], dir[0], hw, half, g.cap, true);
        for (int i = 1; i + 1 < n; ++i) addJoin(sections, pts[i], dir[i - 1], dir[i], len[i - 1], len[i], g, hw);
        addCap(sections, pts[n - 1], dir[segs - 1], hw, half, g.cap, false);
    }

    int base = static_cast<int>(mesh.vertices.size());
    for (const Section& s : sections) {
        Color cl = paint.at(s.l), cr = paint.at(s.r);
        float a = s.fade ? 0.0f : 1.0f;
        mesh.addVertex(s.l + s.ln * half, cl.withAlpha(0.0f));
        mesh.addVertex(s.l - s.ln * half, cl.withAlpha(cl.a * a));
        mesh.addVertex(s.r - s.rn * half, cr.withAlpha(cr.a * a));
        mesh.addVertex(s.r + s.rn * half, cr.withAlpha(0.0f));
    }
    int count = static_cast<int>(sections.size());
    int links = closed ? count : count - 1;
    for (int i = 0; i < links; ++i) {
        int a = base + 4 * i, b = base + 4 * ((i + 1) % count);
        for (int k = 0; k < 3; ++k) mesh.addQuad(a + k, a + k + 1, b + k + 1, b + k);
    }
}

}  // namespace fb
