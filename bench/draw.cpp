// Frame cost of a typical gameplay frame on the CPU renderer at 1280×720: the parallax
// background, 30 characters of about 40 shapes each and 50 UI elements with text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/art/GameArt.h"
#include "platform/draw/Renderer.h"

using namespace fb;

namespace {

// Draws one synthetic game frame from a frame index and times it in three ways: moving, unchanged,
// and recorded without rasterizing. The index sets the camera through cameraAt, and record turns
// the same index into poses and label digits, so equal indices ask for equal pictures. The
// painter's frame must be begun with that camera first, because record reads it back to place the
// parallax layers, the ground and the crowd.
constexpr Color kInk{0.1f, 0.08f, 0.12f, 1};

// About forty shapes: body parts with outlines, gradients and a shadow.
void character(Painter& p, Vec2 feet, float phase) {
    PainterScope s(p);
    p.translate(feet);
    p.scale(0.9f);
    p.softFill(Path().ellipse({0, 0}, {0.5f, 0.08f}), 0.08f, Paint::solid({0, 0, 0, 0.35f}));  // 1
    Color body{0.3f, 0.5f, 0.85f, 1}, skin{0.95f, 0.78f, 0.6f, 1};
    for (int leg = 0; leg < 2; ++leg) {  // 8
        // The half-turn between the legs flips the sign of the swing: at phase pi/2 the feet stand
        // at x = -0.06 and 0.06, drawn inwards together.
        float x = leg ? 0.16f : -0.16f, swing = std::sin(phase + leg * kPi) * 0.1f;
        p.fillOutlined(Path().capsule({x + swing, 0.15f}, {x, 0.7f}, 0.11f), Paint::solid(shade(body, -0.3f)), kInk, 0.035f);
        p.fillOutlined(Path().roundRect({x + swing - 0.14f, 0, 0.3f, 0.16f}, 0.06f), Paint::solid({0.4f, 0.3f, 0.2f, 1}), kInk, 0.035f);
    }
    p.fillOutlined(Path().roundRect({-0.3f, 0.62f, 0.6f, 0.78f}, 0.18f), Paint::linear({-0.3f, 1.4f}, {0.3f, 0.6f}, shade(body, 0.3f), shade(body, -0.3f)), kInk, 0.035f);  // 2
    for (int i = 0; i < 6; ++i) p.fillCircle({-0.2f + i * 0.08f, 0.77f}, 0.03f, Paint::solid({1, 0.85f, 0.3f, 1}));  // 6
    for (int arm = 0; arm < 2; ++arm) {  // 8
        // Each arm needs its own scope: its move and turn must be undone before the next arm and
        // the blade, which are placed in the figure's coordinates.
        PainterScope a(p);
        p.translate({arm ? 0.25f : -0.25f, 1.22f});
        // The angle stays between -70 and -10; adding the arm's index keeps the two arms out of
        // step.
        p.rotate(-40.0f + 30 * std::sin(phase + arm));
        p.fillOutlined(Path().capsule({0, 0}, {0, -0.42f}, 0.09f), Paint::solid(body), kInk, 0.035f);
        p.fillOutlined(Path().circle({0, -0.45f}, 0.09f), Paint::solid(skin), kInk, 0.035f);
    }
    Vec2 blade[] = {{0.3f, 0.8f}, {0.3f, 1.7f}, {0.35f, 1.8f}, {0.4f, 1.7f}, {0.4f, 0.8f}};
    p.fillOutlined(Path().polygon(blade, 5), Paint::linear({0.3f, 0}, {0.4f, 0}, {0.95f, 0.97f, 1, 1}, {0.5f, 0.56f, 0.68f, 1}), kInk, 0.03f);  // 2
    Vec2 h{0.02f, 1.62f};
    p.fillOutlined(Path().ellipse(h, {0.26f, 0.28f}), Paint::radial(h, 0, 0.35f, shade(skin, 0.2f), shade(skin, -0.2f)), kInk, 0.035f);  // 2
    for (int i = 0; i < 5; ++i) p.fillCircle(h + Vec2{-0.2f + i * 0.1f, 0.26f}, 0.1f, Paint::solid({0.5f, 0.3f, 0.18f, 1}));  // 5
    for (int e = 0; e < 2; ++e) {  // 4
        p.fillEllipse(h + Vec2{e ? 0.12f : -0.06f, 0}, {0.045f, 0.06f}, Paint::solid(kInk));
        p.fillCircle(h + Vec2{e ? 0.11f : -0.07f, 0.02f}, 0.015f, Paint::solid({1, 1, 1, 1}));
    }
    p.arc(h + Vec2{0.04f, -0.12f}, 0.06f, 0.3f, 2.8f, 0.02f, Paint::solid(kInk));  // 1
    p.glow({0.35f, 1.8f}, 0.3f, {0.6f, 0.8f, 1, 0.5f});  // 1
}

Camera2D cameraAt(int frameIndex) {
    Camera2D cam;
    cam.centre = {frameIndex * 0.05f, 2};
    return cam;
}

// Records one frame (the painter's frame has begun with cameraAt(frameIndex)).
void record(Painter& p, int frameIndex) {
    installGameArt();
    Camera2D cam = p.camera();
    p.setLayer("Background");
    Sprites::draw("bg_sky", p, {0, 0, 1280, 720});
    const char* layers[] = {"bg_mountains", "bg_ruins", "bg_trees"};
    for (int i = 0; i < 3; ++i) {
        // Nearer layers scroll faster, and the offset wraps within one 1280-pixel width, so two
        // copies side by side cover the screen. With the camera at x = 5, layer 2 moves 600 pixels
        // and its copies start at -600 and 680.
        float off = -std::fmod(cam.centre.x * 40 * (i + 1), 1280.0f);
        for (int k = 0; k < 2; ++k) Sprites::draw(layers[i], p, {off + k * 1280, 200.0f + i * 60, 1280, 360});
    }
    p.setSpace(Space::World);
    p.setLayer("Land");
    Rect view = cam.visibleWorld();
    // Rounding down starts the row at or left of the view's edge, so no gap shows there as the
    // camera moves.
    for (float x = std::floor(view.x); x < view.x + view.w + 1; x += 2) Sprites::draw("ground_tile", p, {x, -1, 2, 2});
    p.setLayer("Player");
    // Two rows of fifteen, placed from the view's left edge so the crowd stays on screen while the
    // camera drifts. Figure 17 stands at {view.x + 2.4, 1.3}; adding i to the phase varies the
    // poses.
    for (int i = 0; i < 30; ++i) character(p, {view.x + 0.8f + (i % 15) * 0.8f, 1.0f + (i / 15) * 0.3f}, frameIndex * 0.2f + i);
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    TextStyle label = TextStyle::label(20);
    label.align = Align::Center;
    label.valign = VAlign::Middle;
    for (int i = 0; i < 50; ++i) {
        // Ten to a row in pixels: i = 27 is column 7 of row 2, at {895, 140}.
        Rect r{20.0f + (i % 10) * 125, 20.0f + (i / 10) * 60, 110, 44};
        if (i % 5 == 0) Sprites::draw("coin", p, r);
        else Sprites::draw(i % 2 ? "button_blue" : "button_green", p, r);
        // Every third label is a number whose last digit follows the frame, so its text changes
        // from frame to frame and repeats after ten: i = 3 at frame 12 reads 302.
        p.text(i % 3 ? "PLAY" : std::to_string(100 * i + frameIndex % 10), r.centre(), label);
    }
}

void BM_TypicalFrameCpu(benchmark::State& state) {
    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    int i = 0;
    for (auto _ : state) {
        // A new index each pass moves the camera and the poses, so no frame repeats the one
        // before.
        record(renderer.beginFrame(cameraAt(i), {0, 0, 0, 1}), i);
        renderer.endFrame(false);
        ++i;
    }
    // Both counters describe the last frame drawn, not an average over the run.
    state.counters["triangles"] = renderer.lastFrame().triangles;
    state.counters["batches"] = renderer.lastFrame().batches;
}
BENCHMARK(BM_TypicalFrameCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame shown again unchanged (a paused game, a menu): the CPU renderer starts it
// from its still-frame snapshot.
void BM_StillFrameCpu(benchmark::State& state) {
    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    for (auto _ : state) {
        // Index 0 every time keeps camera, poses and digits identical, which the snapshot reuse
        // depends on.
        record(renderer.beginFrame(cameraAt(0), {0, 0, 0, 1}), 0);
        renderer.endFrame(false);
    }
    state.counters["reusedChunks"] = renderer.lastFrame().reusedChunks;
}
BENCHMARK(BM_StillFrameCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame recorded (tessellated on one thread, text laid out) but not rasterized.
void BM_TypicalFrameRecordOnly(benchmark::State& state) {
    DrawList list;
    TextCache text;
    Painter p(list, text);
    int i = 0;
    for (auto _ : state) {
        // Empties the list first; otherwise the triangles of earlier passes would pile up in the
        // mesh and in the final count.
        list.clear();
        p.beginFrame(Viewport::fit(1280, 720), cameraAt(i));
        record(p, i++);
        list.finish();
        text.endFrame();
        benchmark::DoNotOptimize(list.mesh().vertices.data());
    }
    state.counters["triangles"] = list.mesh().triangleCount();
}
BENCHMARK(BM_TypicalFrameRecordOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
