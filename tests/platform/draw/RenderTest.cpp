/*
 * Draws small scenes through the painter and checks single pixels of the finished frame. Most
 * tests take a Painter from a Headless frame, record shapes in canvas units of 1280x720 and get a
 * surface back from end(), where each probe position follows from the scale between canvas and
 * output. Two tests open a window on SDL's dummy video driver and read its pixels after
 * endFrame(), and one hands the sorted batches straight to SDL_RenderGeometry. Shapes must be
 * recorded between the begin and end calls, since the pixels are read only once the frame has
 * ended.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "DrawTestUtil.h"
#include "core/art/GameArt.h"

namespace fb {
namespace {

using test::Headless;
using test::pixelAt;

TEST(Render, HeadlessFrameHasExpectedColours) {
    Headless h(1280, 720);
    Painter& p = h.begin({0, 0, 1, 1});
    p.fillRect({100, 100, 200, 100}, Paint::solid({1, 0, 0, 1}));
    p.fillCircle({800, 400}, 50, Paint::solid({0, 1, 0, 1}));
    // Alpha 0.5 mixes evenly with what lies below. The square spans y 150 to 250 and the red
    // rectangle ends at y 200, so the probe at y 175 expects red with green and blue raised to
    // 128, and the one at y 225 expects blue with red and green at 128.
    p.fillRect({150, 150, 100, 100}, Paint::solid({1, 1, 1, 0.5f}));  // half over red, half over blue
    SDL_Surface* f = h.end();
    struct Probe {
        int x, y, r, g, b;
    };
    for (Probe q : {Probe{120, 120, 255, 0, 0}, Probe{800, 400, 0, 255, 0}, Probe{10, 10, 0, 0, 255}, Probe{200, 175, 255, 128, 128},
                    Probe{200, 225, 128, 128, 255}}) {
        test::Pixel px = pixelAt(f, q.x, q.y);
        // One level of slack, because half of 255 is 127.5 and may round either way.
        EXPECT_NEAR(px.r, q.r, 1) << q.x << "," << q.y;
        EXPECT_NEAR(px.g, q.g, 1) << q.x << "," << q.y;
        EXPECT_NEAR(px.b, q.b, 1) << q.x << "," << q.y;
    }
}

TEST(Render, WorldSpaceFollowsTheCameraAndLayersSort) {
    // The setLayer calls below use names from this global table, so it is filled before anything
    // is drawn.
    addGameSortingLayers(SortingLayers::global());
    Headless h(1280, 720);
    Camera2D cam;
    cam.centre = {5, 0};
    Painter& p = h.begin({0, 0, 0, 1}, cam);
    p.setSpace(Space::World);
    p.setLayer("Player");
    p.fillCircle({5, 0}, 0.5f, Paint::solid({1, 0, 0, 1}));  // the camera centre: middle of the screen
    p.setLayer("Land");
    p.fillRect({4, -1, 2, 2}, Paint::solid({0, 0, 1, 1}));  // drawn later, but on a lower layer
    // World y points up, so the top row of cells starts at halfHeight - 1. One unit is 40 / 0.75,
    // about 53 px, so this cell covers the probe at (10, 10).
    p.fillRect({5 - cam.halfWidth(), cam.halfHeight - 1, 1, 1}, Paint::solid({0, 1, 0, 1}));  // top-left corner cell
    SDL_Surface* f = h.end();
    EXPECT_EQ(pixelAt(f, 640, 360).r, 255);
    // No blue at the centre: the square was recorded last, yet its layer puts it beneath the
    // circle.
    EXPECT_EQ(pixelAt(f, 640, 360).b, 0);
    EXPECT_EQ(pixelAt(f, 640, 360 + 40).b, 255);  // 40 px = 0.75 units below, outside the circle
    EXPECT_EQ(pixelAt(f, 10, 10).g, 255);
}

TEST(Render, LetterboxBarsAndScaledCanvas) {
    // A square output scales the canvas by 1000 / 1280 = 0.78125, so the picture is 562.5 px high
    // with a bar of about 219 px above and below. The canvas's x = 640 lands on pixel 500, which
    // puts the probes at x 250 and 750 in different halves.
    Headless h(1000, 1000);
    Painter& p = h.begin({1, 1, 1, 1});
    p.fillRect({0, 0, 640, 720}, Paint::solid({1, 0, 0, 1}));  // left half of the canvas
    SDL_Surface* f = h.end();
    // The clear colour is white, so a zero here tells the bar from cleared canvas.
    EXPECT_EQ(pixelAt(f, 500, 100).r, 0);  // bar
    EXPECT_EQ(pixelAt(f, 500, 900).g, 0);
    EXPECT_EQ(pixelAt(f, 250, 500).g, 0);   // red half
    EXPECT_EQ(pixelAt(f, 250, 500).r, 255);
    EXPECT_EQ(pixelAt(f, 750, 500).g, 255);  // white half
}

TEST(Render, ClipLimitsDrawingAndIsRestored) {
    Headless h(1280, 720);
    Painter& p = h.begin();
    p.save();
    p.clipTo({100, 100, 50, 50});
    p.fillRect({0, 0, 400, 400}, Paint::solid({1, 1, 1, 1}));
    p.restore();
    p.fillRect({500, 500, 10, 10}, Paint::solid({1, 1, 1, 1}));
    SDL_Surface* f = h.end();
    EXPECT_EQ(pixelAt(f, 120, 120).r, 255);
    // x = 160 lies inside the filled rectangle but past the clip's right edge at 150.
    EXPECT_EQ(pixelAt(f, 160, 120).r, 0);
    EXPECT_EQ(pixelAt(f, 50, 50).r, 0);
    // Far outside the clip, so this pixel is lit only if restore() brought the old clip back.
    EXPECT_EQ(pixelAt(f, 505, 505).r, 255);
}

TEST(Render, TransformStackAppliesAndRestores) {
    Headless h(1280, 720);
    Painter& p = h.begin();
    {
        // The braces end the scope before the green square is drawn. With the transform still in
        // force that square would land at x 590 to 600, y 300 to 310, and not in the corner.
        PainterScope s(p);
        p.translate({600, 300});
        // With y down, a turn of 90 degrees sends +x downwards and +y to the left, so the 100x20
        // bar covers x 580 to 600 and y 300 to 400.
        p.rotate(90);
        p.fillRect({0, 0, 100, 20}, Paint::solid({1, 0, 0, 1}));  // now runs downwards, left of x = 600
    }
    p.fillRect({0, 0, 10, 10}, Paint::solid({0, 1, 0, 1}));
    SDL_Surface* f = h.end();
    EXPECT_EQ(pixelAt(f, 590, 350).r, 255);
    // This pixel would be red if the translation applied without the rotation.
    EXPECT_EQ(pixelAt(f, 650, 305).r, 0);
    EXPECT_EQ(pixelAt(f, 5, 5).g, 255);
}

TEST(Render, SavesAndReloadsPng) {
    Headless h(320, 180);
    Painter& p = h.begin({0.2f, 0.4f, 0.6f, 1});
    p.fillCircle({640, 360}, 200, Paint::solid({1, 1, 0, 1}));
    h.end();
    std::filesystem::path file = std::filesystem::temp_directory_path() / "fb_draw_test.png";
    // Fatal on failure, since everything below depends on the file. The frame has to be ended
    // first, as the picture saved is the finished one.
    ASSERT_TRUE(h.window->savePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 320);
    EXPECT_EQ(loaded->h, 180);
    // IMG_Load chooses the surface format from the image, so the pixels are brought to ARGB8888
    // before they are probed. The output is a quarter of the canvas: the circle sits at (160, 90)
    // with radius 50, and the corner keeps the clear colour, 0.6 * 255 = 153 in blue.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(pixelAt(argb, 160, 90).r, 255);
    EXPECT_EQ(pixelAt(argb, 2, 2).b, 153);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST(Render, WindowOnTheDummyDriverRendersAndToggles) {
    // SDL reads this variable when its video system starts, so it is set before the window opens.
    // The last argument replaces a value that is already there.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = Window::open({"test", 640, 360});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isHeadless());
    Renderer renderer(*window);
    Painter& p = renderer.beginFrame({}, {0, 1, 0, 1});
    p.fillRect({0, 0, 640, 720}, Paint::solid({1, 0, 0, 1}));
    renderer.endFrame();  // presents to the (invisible) window
    SDL_Surface* shot = window->readPixels();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    // The scale is 0.5, so the red half ends at x = 320 and the green clear colour shows to its
    // right.
    EXPECT_EQ(pixelAt(shot, 100, 180).r, 255);
    EXPECT_EQ(pixelAt(shot, 500, 180).g, 255);
    // The caller owns the surface from readPixels() and frees it, while the one from
    // Headless::end() is left alone.
    SDL_FreeSurface(shot);
    window->toggleFullscreen();
    EXPECT_TRUE(window->isFullscreen());
}

// F11 at a window size other than the desktop's: full screen draws the whole canvas
// (letterboxed inside the output, the CPU frame at the output's size; the pointer maps
// through the same letterbox), and the second toggle gives back the same window.
TEST(Render, FullScreenFromAnOddSizeKeepsThePictureWholeAndComesBackToTheSameWindow) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = Window::open({"test", 960, 500});
    ASSERT_NE(window, nullptr);
    // A chosen position gives the comparison after the second toggle a definite place to return
    // to.
    SDL_SetWindowPosition(window->sdlWindow(), 70, 40);
    auto place = [&] {
        SDL_Rect r;
        SDL_GetWindowPosition(window->sdlWindow(), &r.x, &r.y);
        SDL_GetWindowSize(window->sdlWindow(), &r.w, &r.h);
        return r;
    };
    const SDL_Rect before = place();
    Renderer renderer(*window);
    // The second round starts from a window that has already been to full screen and back, so a
    // size or position lost on the first trip shows up here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window->toggleFullscreen();
        // Pumping lets SDL handle the events that the change of mode raises before the size is
        // checked.
        SDL_PumpEvents();
        ASSERT_TRUE(window->isFullscreen());
        SDL_DisplayMode desktop;
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
        EXPECT_EQ(window->width(), desktop.w);
        EXPECT_EQ(window->height(), desktop.h);
        renderer.beginFrame({}, {0, 0, 0, 1}).fillRect({0, 0, 1280, 720}, Paint::solid({1, 0, 0, 1}));
        renderer.endFrame();
        SDL_Surface* shot = window->readPixels();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, desktop.w);
        EXPECT_EQ(shot->h, desktop.h);
        // The canvas's corners are drawn, inside the output.
        const Viewport vp = Viewport::fit(shot->w, shot->h);
        // The points lie one unit inside the canvas, because its right and bottom edges are
        // exclusive. At a scale of 0.8, for example, x = 1279 maps to 1023.2, still inside an
        // output 1024 wide.
        for (Vec2 corner : {Vec2{1, 1}, Vec2{1279, 1}, Vec2{1, 719}, Vec2{1279, 719}}) {
            const Vec2 px = vp.canvasToPixel(corner);
            // Fatal, because pixelAt must not be asked for a pixel outside the surface.
            ASSERT_TRUE(px.x >= 0 && px.y >= 0 && px.x < shot->w && px.y < shot->h) << corner.x << "," << corner.y;
            EXPECT_EQ(pixelAt(shot, int(px.x), int(px.y)).r, 255);
        }
        SDL_FreeSurface(shot);
        window->toggleFullscreen();
        SDL_PumpEvents();
        EXPECT_FALSE(window->isFullscreen());
        const SDL_Rect after = place();
        EXPECT_EQ(after.w, before.w);
        EXPECT_EQ(after.h, before.h);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(window->width(), 960);
    }
}

TEST(Render, GpuPathDrawsThroughSdlRenderGeometry) {
    // SDL's own software renderer stands in for a GPU: the batches still reach the target.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 128, 72, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    DrawList list;
    TextCache text;
    Painter p(list, text);
    // The viewport goes in here and the vertices are later passed to SDL as they are, so they are
    // already in target pixels. At a scale of 0.1 the red half ends at x = 64, between the two
    // probes.
    p.beginFrame(Viewport::fit(128, 72), {});
    p.fillRect({0, 0, 640, 720}, Paint::solid({1, 0, 0, 1}));
    list.finish();
    std::vector<DrawBatch> batches;
    std::vector<int> indices;
    list.sort(batches, indices);
    // The draw call below takes its indices from the start of the array and uses only the first
    // batch's count, which covers the whole picture only when there is a single batch.
    ASSERT_EQ(batches.size(), 1u);
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, which starts
    // out as no blending.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(SDL_RenderGeometry(r, nullptr, list.mesh().vertices.data(), static_cast<int>(list.mesh().vertices.size()),
                                 indices.data(), batches[0].indexCount),
              0);
    // SDL may queue draw commands, and presenting makes sure that they have reached the surface
    // before it is read.
    SDL_RenderPresent(r);
    EXPECT_EQ(pixelAt(target, 20, 36).r, 255);
    EXPECT_EQ(pixelAt(target, 100, 36).r, 0);
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace fb
