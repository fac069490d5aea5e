// Shapes that cannot reach the picture are left out, and nothing that can is: shapes all
// round the edges of a letterboxed picture and of a clip, drawn with the painter's
// shortcuts on and off, give the same pixels, with fewer triangles when on.
#include <gtest/gtest.h>

#include <cstdint>

#include "DrawTestUtil.h"

namespace fb {
namespace {

// A small seeded generator, so the scene is the same in both pictures.
struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1 << 24);
    }
    float in(float lo, float hi) { return lo + (hi - lo) * next(); }
};

void edgeScene(Painter& p, bool clipped) {
    Lcg rng{7};
    if (clipped) p.clipTo({200, 150, 700, 400});
    for (int i = 0; i < 400; ++i) {
        // Around the canvas edges (and the clip's), a little inside to well outside.
        Vec2 at{rng.in(-300, 1580), rng.in(-300, 1020)};
        if (i % 2) at = {rng.next() < 0.5f ? rng.in(-120, 40) : rng.in(1240, 1400), at.y};
        else at = {at.x, rng.next() < 0.5f ? rng.in(-120, 40) : rng.in(680, 840)};
        Color c{rng.next(), rng.next(), rng.next(), rng.in(0.4f, 1)};
        PainterScope scope(p);
        p.translate(at);
        p.rotate(rng.in(0, 360));
        switch (i % 6) {
        case 0: p.fillCircle({0, 0}, rng.in(2, 60), Paint::solid(c)); break;
        case 1: p.softFill(Path().roundRect({-30, -20, 60, 40}, 8), rng.in(2, 30), Paint::solid(c)); break;
        case 2: {  // long thin spikes with miter joins: their inner corners reach far
            Vec2 pts[] = {{0, 0}, {rng.in(100, 300), 2}, {0, 4}, {rng.in(-200, -50), rng.in(-90, 90)}};
            p.polyline(pts, {rng.in(0.3f, 12), LineJoin::Miter, LineCap::Square, 8}, Paint::solid(c), i % 4 == 0);
            break;
        }
        case 3: p.line({0, 0}, {rng.in(-400, 400), rng.in(-400, 400)}, rng.in(0.2f, 3), Paint::solid(c), LineCap::Butt); break;
        case 4: p.fillOutlined(Path().capsule({0, 0}, {rng.in(10, 90), 0}, rng.in(3, 20)), Paint::linear({0, -10}, {0, 10}, c, {1, 1, 1, 1}), {0, 0, 0, 1}, rng.in(0.5f, 6)); break;
        case 5: p.strokeCircle({0, 0}, rng.in(5, 80), rng.in(0.5f, 20), Paint::radial({0, 0}, 0, 60, c, {0, 0, 0, 1})); break;
        }
    }
}

TEST(Cull, ShapesOffThePictureAreLeftOutWithoutChangingAPixel) {
    for (bool clipped : {false, true}) {
        for (Vec2 size : {Vec2{1280, 720}, Vec2{700, 500}}) {
            test::Headless on(int(size.x), int(size.y)), off(int(size.x), int(size.y));
            edgeScene(on.begin({0.2f, 0.2f, 0.25f, 1}), clipped);
            SDL_Surface* a = on.end();
            Painter& p = off.begin({0.2f, 0.2f, 0.25f, 1});
            p.setShortcuts(false);
            edgeScene(p, clipped);
            SDL_Surface* b = off.end();
            int different = 0;
            for (int y = 0; y < a->h; ++y)
                for (int x = 0; x < a->w; ++x) {
                    test::Pixel pa = test::pixelAt(a, x, y), pb = test::pixelAt(b, x, y);
                    different += pa.r != pb.r || pa.g != pb.g || pa.b != pb.b;
                }
            EXPECT_EQ(different, 0) << size.x << "x" << size.y << (clipped ? " clipped" : "");
            EXPECT_LT(on.renderer->lastFrame().triangles, off.renderer->lastFrame().triangles * 3 / 4);
            EXPECT_GT(on.renderer->lastFrame().triangles, 0);
        }
    }
}

// Shapes whose points all lie outside, but whose triangles reach in: a miter tip, a square
// cap, a blurred fill. Each must be drawn.
TEST(Cull, ShapesThatReachInAreKept) {
    struct Case {
        const char* name;
        void (*draw)(Painter&);
    };
    const Case cases[] = {
        {"miter tip", [](Painter& p) {
             Vec2 pts[] = {{-70, 80}, {-12, 100}, {-70, 120}};
             p.polyline(pts, {10, LineJoin::Miter, LineCap::Butt, 8}, Paint::solid({1, 1, 1, 1}));
         }},
        {"square cap", [](Painter& p) { p.line({-4, 400}, {-60, 400}, 12, Paint::solid({1, 1, 1, 1}), LineCap::Square); }},
        {"blurred fill", [](Painter& p) { p.softFill(Path().rect({-60, 500, 50, 40}), 25, Paint::solid({1, 1, 1, 1})); }},
    };
    for (const Case& c : cases) {
        test::Headless on(1280, 720), off(1280, 720);
        c.draw(on.begin());
        SDL_Surface* a = on.end();
        Painter& p = off.begin();
        p.setShortcuts(false);
        c.draw(p);
        SDL_Surface* b = off.end();
        int lit = 0, different = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                test::Pixel pa = test::pixelAt(a, x, y), pb = test::pixelAt(b, x, y);
                lit += pb.r > 0;
                different += pa.r != pb.r;
            }
        EXPECT_GT(lit, 0) << c.name << " does not reach in";
        EXPECT_EQ(different, 0) << c.name;
    }
}

}  // namespace
}  // namespace fb
