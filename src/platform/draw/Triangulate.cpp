/*
 * Works out a polygon's winding and convexity and cuts it into triangles. earClip takes the
 * winding from signedArea2, then walks a shrinking ring of vertex indices and removes one corner
 * per triangle until three are left. isConvex stands apart and needs only the turn directions.
 */
#include "platform/draw/Triangulate.h"

#include <cmath>

namespace fb {

float signedArea2(std::span<const Vec2> p) {
    float a = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return a;
}

bool isConvex(std::span<const Vec2> p) {
    size_t n = p.size();
    if (n < 4) return n == 3;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float z = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        // Collinear or repeated points give no turn, so they neither set nor contradict the sign.
        if (std::fabs(z) < 1e-9f) continue;
        int s = z > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

static bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Strictly inside for a counter-clockwise (positive) triangle; points on edges do not block.
    return cross(b - a, p - a) > 1e-7f && cross(c - b, p - b) > 1e-7f && cross(a - c, p - c) > 1e-7f;
}

int earClip(std::span<const Vec2> p, std::vector<int>& out) {
    int n = static_cast<int>(p.size());
    if (n < 3) return 0;
    float orientation = signedArea2(p) >= 0 ? 1.0f : -1.0f;
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    int added = 0;
    int guard = 0;  // steps since the last clipped ear; a full lap without one means degeneracy
    int i = 0;
    while (ring.size() > 3) {
        int m = static_cast<int>(ring.size());
        int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        Vec2 a = p[ia], b = p[ib], c = p[ic];
        bool ear = cross(b - a, c - b) * orientation > 0.0f;
        if (ear) {
            // insideTriangle expects positive winding, so b and c swap for a clockwise polygon.
            Vec2 ta = a, tb = orientation > 0 ? b : c, tc = orientation > 0 ? c : b;
            for (int k = 0; k < m && ear; ++k) {
                int v = ring[k];
                if (v == ia || v == ib || v == ic) continue;
                if (insideTriangle(p[v], ta, tb, tc)) ear = false;
            }
        }
        // After more than a lap without an ear the corner is clipped anyway, so the loop ends on
        // degenerate input too.
        if (ear || guard > m) {
            out.insert(out.end(), {ia, ib, ic});
            ++added;
            ring.erase(ring.begin() + (i % m));
            guard = 0;
            // The ring now has m - 1 entries, so i stays put and points at the next vertex, or
            // wraps: with m = 5, 2 stays 2 and 4 becomes 0.
            i = (i + m - 1) % (m - 1);
        } else {
            i = (i + 1) % m;
            ++guard;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return added + 1;
}

}  // namespace fb
