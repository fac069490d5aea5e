/*
 * Checks the path from outline to pixels: triangulation, the fills and strokes built from it, and
 * the rasterizer that draws them. The plain tests look at the mesh itself, counting triangles and
 * comparing the signs of their areas. The RasterTest ones tessellate shapes into a Mesh, draw it
 * on a small black surface and probe the result, so they cover the tessellator and the rasterizer
 * together. A feather of 0 leaves out the soft fringe wherever a test needs the bare interior.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DrawTestUtil.h"
#include "platform/draw/Rasterizer.h"
#include "platform/draw/Tessellator.h"
#include "platform/draw/Triangulate.h"

namespace fb {
namespace {

VertexPaint white() { return {Paint::solid({1, 1, 1, 1}), {}, {1, 1, 1, 1}}; }

// The points go round once from angle 0 without repeating the first, so the edge from last to
// first is implied.
std::vector<Vec2> regularPolygon(int n, Vec2 c, float r) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) pts.push_back(c + Vec2{std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n)} * r);
    return pts;
}

// Twice the signed area of triangle t, from the cross product of two of its edges. The sign gives
// the winding, and zero means that the triangle is flat.
float triangleArea2(const Mesh& m, int t) {
    const SDL_Vertex* v = m.vertices.data();
    const int* i = m.indices.data() + 3 * t;
    Vec2 a{v[i[0]].position.x, v[i[0]].position.y}, b{v[i[1]].position.x, v[i[1]].position.y}, c{v[i[2]].position.x, v[i[2]].position.y};
    return cross(b - a, c - a);
}

TEST(Tessellator, ConvexFillTriangleCounts) {
    struct Case {
        int sides;
        float feather;
        int triangles;  // interior fan n-2, plus two per edge of soft fringe
    };
    // With a feather, twelve sides give 10 triangles for the interior and 12 * 2 = 24 for the
    // fringe.
    for (Case c : {Case{3, 0, 1}, Case{4, 0, 2}, Case{12, 0, 10}, Case{3, 1, 1 + 6}, Case{12, 1, 10 + 24}}) {
        Mesh m;
        tessellateFill(m, regularPolygon(c.sides, {50, 50}, 30), white(), c.feather);
        EXPECT_EQ(m.triangleCount(), c.triangles) << c.sides << " sides, feather " << c.feather;
    }
}

TEST(Tessellator, DegenerateInputDrawsNothing) {
    Mesh m;
    // Three points on one line enclose no area, and three equal points have no edge with a
    // direction. One mesh collects all the calls, so a triangle from any of them fails the final
    // check.
    std::vector<Vec2> line = {{0, 0}, {10, 10}, {20, 20}};
    tessellateFill(m, line, white());
    std::vector<Vec2> dup = {{5, 5}, {5, 5}, {5, 5}};
    tessellateFill(m, dup, white());
    tessellateStroke(m, dup, false, {}, white());
    EXPECT_EQ(m.triangleCount(), 0);
}

TEST(Triangulate, EarClipKeepsWindingAndCount) {
    // An L, a comb with three teeth and a star: all concave, in both windings.
    std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}},
        {{0, 0}, {50, 0}, {50, 30}, {40, 30}, {40, 10}, {30, 10}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}},
    };
    std::vector<Vec2> star;
    // Ten points, 36 degrees apart, alternate between radius 25 and radius 10, which makes every
    // second corner a concave one.
    for (int i = 0; i < 10; ++i) star.push_back(Vec2{std::cos(i * kPi / 5), std::sin(i * kPi / 5)} * (i % 2 ? 10.0f : 25.0f));
    shapes.push_back(star);
    // Taken by value, since the second pass reverses the points in place.
    for (auto shape : shapes) {
        for (int flip = 0; flip < 2; ++flip) {
            if (flip) std::reverse(shape.begin(), shape.end());
            std::vector<int> tris;
            int n = earClip(shape, tris);
            // A simple polygon of n corners splits into n - 2 triangles: 4 for the L, 10 for the
            // comb and 8 for the star.
            ASSERT_EQ(n, static_cast<int>(shape.size()) - 2);
            // Reversing the points flips the sign of the area. Multiplying by this sign lets one
            // check serve both windings.
            float polygonSign = signedArea2(shape) > 0 ? 1.0f : -1.0f;
            float total = 0;
            for (size_t t = 0; t < tris.size(); t += 3) {
                float a = cross(shape[tris[t + 1]] - shape[tris[t]], shape[tris[t + 2]] - shape[tris[t]]);
                // Never turned over (collinear leftovers may come out flat).
                EXPECT_GE(a * polygonSign, 0.0f) << "triangle " << t / 3 << " turned over";
                total += a;
            }
            // Both sides are twice an area: the L covers 700, so the sum must come to 1400 or
            // -1400. As no triangle is turned over, an excess cannot be cancelled by a negative
            // piece.
            EXPECT_NEAR(total, signedArea2(shape), 1e-2f) << "triangles must tile the polygon exactly";
        }
    }
}

TEST(Tessellator, FillTrianglesShareOneWinding) {
    Mesh m;
    std::vector<Vec2> l = {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    tessellateFill(m, l, white(), 0);
    // Fatal, because triangle 0 is read next as the reference for the sign.
    ASSERT_GT(m.triangleCount(), 0);
    float first = triangleArea2(m, 0);
    // The product is positive only when both areas have the same sign and neither is zero, so flat
    // triangles fail as well.
    for (int t = 0; t < m.triangleCount(); ++t) EXPECT_GT(triangleArea2(m, t) * first, 0.0f);
}

// Gives each test its own 64x64 surface, filled with opaque black. draw() blends onto whatever is
// already there, so a test that wants a fresh background fills the surface again itself.
class RasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xff000000);
    }
    void TearDown() override { SDL_FreeSurface(surface); }
    void draw(const Mesh& m, BlendMode blend = BlendMode::Alpha) {
        Rasterizer r(surface);
        r.drawTriangles(m.vertices.data(), m.indices.data(), static_cast<int>(m.indices.size()), nullptr, blend);
    }
    SDL_Surface* surface = nullptr;
};

TEST_F(RasterTest, ConcaveFillCoversTheRightPixels) {
    Mesh m;
    std::vector<Vec2> l = {{8, 8}, {56, 8}, {56, 20}, {20, 20}, {20, 56}, {8, 56}};
    tessellateFill(m, l, white());
    draw(m);
    struct Probe {
        int x, y;
        bool inside;
    };
    // The two outside probes in the notch differ: (30, 30) lies within the convex hull of the L
    // and would be lit if the corner were bridged, while (40, 40) lies only within its bounding
    // box.
    for (Probe p : {Probe{12, 12, true}, Probe{50, 14, true}, Probe{14, 50, true}, Probe{40, 40, false}, Probe{30, 30, false},
                    Probe{4, 4, false}, Probe{60, 60, false}}) {
        test::Pixel px = test::pixelAt(surface, p.x, p.y);
        EXPECT_EQ(px.r, p.inside ? 255 : 0) << p.x << "," << p.y;
    }
}

TEST_F(RasterTest, SoftEdgeGivesPartialCoverage) {
    // An edge on a pixel boundary is crisp; one through pixel centres half covers them.
    Mesh m;
    // The expected values fit a ramp one pixel wide and centred on the edge. For the edge at x =
    // 10 it runs from 9.5 to 10.5, which are the centres of pixels 9 and 10, so they get nothing
    // and full cover. For the edge at 40.5 it is halfway up at the centre of pixel 40.
    tessellateFill(m, std::vector<Vec2>{{10, 0}, {30, 0}, {30, 64}, {10, 64}}, white());
    tessellateFill(m, std::vector<Vec2>{{40.5f, 0}, {60, 0}, {60, 64}, {40.5f, 64}}, white());
    draw(m);
    EXPECT_EQ(test::pixelAt(surface, 9, 32).r, 0);
    EXPECT_EQ(test::pixelAt(surface, 10, 32).r, 255);
    int half = test::pixelAt(surface, 40, 32).r;
    EXPECT_GT(half, 100);
    EXPECT_LT(half, 155);
    // A circle's rim has intermediate values all around.
    Mesh c;
    tessellateFill(c, regularPolygon(64, {32, 32}, 20.3f), white());
    // Wipes the two bars, whose own soft edges would otherwise be counted below.
    SDL_FillRect(surface, nullptr, 0xff000000);
    draw(c);
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int v = test::pixelAt(surface, x, y).r;
            if (v > 10 && v < 245) ++partial;
        }
    // The rim is about 2 * pi * 20.3 = 128 px long, so 60 partly covered pixels is a modest demand
    // that a hard edge would still miss.
    EXPECT_GT(partial, 60);
}

TEST_F(RasterTest, SharedEdgesNeitherGapNorDoubleBlend) {
    // A half-transparent quad split along its diagonal must come out even.
    Mesh m;
    VertexPaint vp{Paint::solid({1, 1, 1, 0.5f}), {}, {1, 1, 1, 1}};
    // Fractional corners keep the diagonal off the pixel grid. A pixel blended by both triangles
    // would reach 0.5 + 0.5 * 0.5 = 0.75, about 191, and one missed by both would stay at 0.
    tessellateFill(m, std::vector<Vec2>{{4.3f, 4.7f}, {59.1f, 4.2f}, {58.6f, 59.3f}, {4.9f, 58.8f}}, vp, 0);
    draw(m);
    int lo = 255, hi = 0;
    // The scan stays well inside the quad, so its outer edges cannot disturb the minimum and
    // maximum.
    for (int y = 10; y < 54; ++y)
        for (int x = 10; x < 54; ++x) {
            int v = test::pixelAt(surface, x, y).r;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    EXPECT_EQ(lo, hi);
    EXPECT_NEAR(lo, 128, 1);
}

TEST_F(RasterTest, AdditiveBlendAddsLight) {
    SDL_FillRect(surface, nullptr, 0xff404040);
    Mesh m;
    tessellateFill(m, std::vector<Vec2>{{0, 0}, {64, 0}, {64, 64}, {0, 64}}, VertexPaint{Paint::solid({0.5f, 0, 0, 1}), {}, {1, 1, 1, 1}}, 0);
    draw(m, BlendMode::Additive);
    test::Pixel p = test::pixelAt(surface, 32, 32);
    // Adding keeps the background: 64 + 128 = 192 in red. Green has nothing added and stays at 64.
    EXPECT_NEAR(p.r, 0x40 + 128, 1);
    EXPECT_EQ(p.g, 0x40);
}

TEST(Tessellator, StrokeCapsAndJoinsAddGeometry) {
    std::vector<Vec2> zig = {{0, 0}, {20, 20}, {40, 0}};
    // An open path with one right-angled corner and two ends, so a change of join or cap alters
    // the count through that corner or those ends alone.
    auto count = [&](LineJoin j, LineCap c) {
        Mesh m;
        tessellateStroke(m, zig, false, {6, j, c}, white());
        return m.triangleCount();
    };
    // Round joins and caps need only add triangles, which leaves the number of arc steps free. The
    // bevel below is held to an exact count.
    EXPECT_GT(count(LineJoin::Round, LineCap::Butt), count(LineJoin::Miter, LineCap::Butt));
    EXPECT_GT(count(LineJoin::Miter, LineCap::Round), count(LineJoin::Miter, LineCap::Butt));
    EXPECT_EQ(count(LineJoin::Bevel, LineCap::Butt), count(LineJoin::Miter, LineCap::Butt) + 6);  // one more section: three quads
}

}  // namespace
}  // namespace fb
