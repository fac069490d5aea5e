// The optimized CPU renderer (span kernels, banded threads, culling in chunks) against the
// plain reference rasterizer: the same recorded frames must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/art/GameArt.h"
#include "DrawTestUtil.h"
#include "ReferenceRaster.h"

namespace fb {
namespace {

using Scene = std::function<void(Painter&)>;

// Shapes of every kind: solid, translucent, gradients, strokes, glows, blur, clips, rotation.
void shapes(Painter& p) {
    p.fillRect({0, 0, 1280, 720}, Paint::vertical(0, 720, {0.2f, 0.3f, 0.6f, 1}, {0.9f, 0.7f, 0.5f, 1}));
    p.fillCircle({300, 300}, 150, Paint::radial({300, 300}, 20, 150, {1, 1, 0.8f, 1}, {0.8f, 0.2f, 0.1f, 1}));
    p.fillOutlined(Path().roundRect({500, 100, 300, 200}, 40), Paint::solid({0.2f, 0.8f, 0.3f, 0.6f}), {0, 0, 0, 1}, 6);
    p.fillRect({450, 250, 700, 60}, Paint::linear({450, 0}, {1150, 0}, {1, 0, 0, 0.3f}, {0, 0, 1, 0.9f}));
    {
        PainterScope s(p);
        p.translate({900, 500});
        p.rotate(27);
        p.fillCapsule({-150, 0}, {150, 0}, 40, Paint::solid({0.9f, 0.9f, 0.95f, 1}));
        p.polyline(std::vector<Vec2>{{-200, 80}, {-50, 140}, {60, 70}, {220, 130}}, {9, LineJoin::Miter, LineCap::Square},
                   Paint::solid({0.1f, 0.1f, 0.1f, 0.8f}));
    }
    p.glow({640, 400}, 220, {1, 0.8f, 0.4f, 0.7f});
    p.softFill(Path().ellipse({300, 620}, {200, 30}), 25, Paint::solid({0, 0, 0, 0.5f}));
    PainterScope s(p);
    p.clipTo({100, 450, 300, 120});
    for (int i = 0; i < 12; ++i) p.arc({250, 510}, 20.0f + i * 9, 0.1f * i, 0.1f * i + 4, 3, Paint::solid({1, 1, 1, 0.5f}));
}

// Text (textured quads read one to one) and an image drawn scaled and turned (bilinear).
void textAndImages(Painter& p) {
    p.fillRect({0, 0, 1280, 720}, Paint::solid({0.3f, 0.25f, 0.3f, 1}));
    TextStyle style = TextStyle::label(28);
    p.text("Five Blades 1234567890", {40, 40}, style);
    style.align = Align::Center;
    p.text("<color=#FFCC00FF>GOLD</color> and plain", {640, 300}, style);
    Image* glyphs = p.textCache().render("IMAGE", 40, true);
    ASSERT_NE(glyphs, nullptr);
    p.image(glyphs, {100, 400, 300, 90}, {0.6f, 1, 0.6f, 0.9f});
    PainterScope s(p);
    p.translate({900, 500});
    p.rotate(-15);
    p.setBlend(BlendMode::Additive);
    p.image(glyphs, {-150, -40, 300, 80});
}

// The game's own pictures: parallax layers, a world-space ground and UI sprites.
void sprites(Painter& p) {
    installGameArt();
    p.setLayer("Background");
    Sprites::draw("bg_sky", p, {0, 0, 1280, 720});
    Sprites::draw("bg_mountains", p, {-300.3f, 200, 1280, 360});
    Sprites::draw("bg_trees", p, {0, 320, 1280, 360});
    p.setSpace(Space::World);
    p.setLayer("Land");
    for (float x = -12; x < 12; x += 2) Sprites::draw("ground_tile", p, {x, -1, 2, 2});
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    for (int i = 0; i < 6; ++i) Sprites::draw(i % 2 ? "button_blue" : "coin", p, {40.0f + i * 200, 600, 160, 60});
}

struct Case {
    const char* name;
    Scene scene;
    int width, height;
    int tolerance;  // per channel; textured pixels may round one step apart
};

int maxChannelDifference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            test::Pixel p = test::pixelAt(a, x, y), q = test::pixelAt(b, x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    return worst;
}

TEST(RasterMatch, OptimizedFramesMatchTheReference) {
    const Case cases[] = {
        {"shapes", shapes, 1280, 720, 0},
        {"shapes letterboxed", shapes, 1000, 900, 0},
        {"text and images", textAndImages, 1280, 720, 1},
        {"sprites", sprites, 1280, 720, 0},
    };
    for (const Case& c : cases) {
        Color clear{0.1f, 0.1f, 0.15f, 1}, bars{0.3f, 0, 0, 1};
        test::Headless h(c.width, c.height);
        h.renderer->letterbox = bars;
        c.scene(h.begin(clear));
        SDL_Surface* fast = h.end();

        DrawList list;
        TextCache text;
        Painter p(list, text);
        Viewport viewport = Viewport::fit(c.width, c.height);
        p.beginFrame(viewport, {});
        c.scene(p);
        list.finish();
        SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        test::referenceFrame(list, viewport, clear, bars, reference);
        EXPECT_LE(maxChannelDifference(fast, reference), c.tolerance) << c.name;
        SDL_FreeSurface(reference);
    }
}

// A still background under a moving shape: later frames start from the snapshot of the
// background, and must still match; so must the frame where the background changes.
TEST(RasterMatch, StillBackgroundSnapshotStaysExact) {
    auto scene = [](Painter& p, int frame) {
        Color sky = frame < 4 ? Color{0.3f, 0.5f, 0.9f, 1} : Color{0.9f, 0.5f, 0.3f, 1};
        p.fillRect({0, 0, 1280, 720}, Paint::vertical(0, 720, sky, {1, 1, 1, 1}));
        p.glow({900, 200}, 150, {1, 0.9f, 0.5f, 0.6f});
        p.fillCircle({100.0f + frame * 37, 400}, 60, Paint::solid({0.1f, 0.6f, 0.2f, 0.8f}));
    };
    test::Headless h(640, 360);
    Color clear{0, 0, 0, 1};
    int reusedFrames = 0;
    for (int frame = 0; frame < 6; ++frame) {
        scene(h.begin(clear), frame);
        SDL_Surface* fast = h.end();
        reusedFrames += h.renderer->lastFrame().reusedChunks > 0;

        DrawList list;
        TextCache text;
        Painter p(list, text);
        Viewport viewport = Viewport::fit(640, 360);
        p.beginFrame(viewport, {});
        scene(p, frame);
        list.finish();
        SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
        test::referenceFrame(list, viewport, clear, h.renderer->letterbox, reference);
        EXPECT_EQ(maxChannelDifference(fast, reference), 0) << "frame " << frame;
        SDL_FreeSurface(reference);
    }
    // Frames 2 and 3 reuse the first background; frame 4 changes it; frame 5 cannot reuse yet.
    EXPECT_EQ(reusedFrames, 2);
}

}  // namespace
}  // namespace fb
