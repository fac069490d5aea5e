// One whole game frame on the CPU renderer: 60 animated skeletons, 300 particles and a full
// HUD of widgets. Update and drawing are timed separately. BM_FrameDraw draws the same
// still frame again and again (the renderer reuses what did not change); BM_CrowdedFrame
// steps the world between its draws, as the game does, at 1280×720, 1920×1080 and
// 2560×1440. Pin it for a given core count: `taskset -c 0-3 bench_frame`. Its `record_ms`
// is the part of the frame spent recording the drawing on the main thread.
#include <sys/resource.h>

#include <chrono>

#include <benchmark/benchmark.h>

#include "FrameScene.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace fb {

namespace {
// User and system time of the whole process so far, in milliseconds.
double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}
}  // namespace

static void BM_FrameUpdate(benchmark::State& state) {
    World world;
    buildFrameScene(world);
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    for (auto _ : state) world.step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMillisecond);

static void BM_FrameDraw(benchmark::State& state) {
    World world;
    buildFrameScene(world);
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    for (auto _ : state) {
        Painter& p = renderer.beginFrame(Camera2D{}, {0.1f, 0.12f, 0.2f, 1});
        renderScene(world, p);
        renderer.endFrame(false);
    }
    state.counters["triangles"] = renderer.lastFrame().triangles;
}
BENCHMARK(BM_FrameDraw)->Unit(benchmark::kMillisecond);

// The crowded frame as the game draws it: one world step between draws (not timed), so
// every figure moves and no frame repeats the one before.
static void BM_CrowdedFrame(benchmark::State& state) {
    World world;
    buildFrameScene(world);
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    auto window = Window::headless(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Renderer renderer(*window);
    const double cpuStart = processCpuMs();
    double recordMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.step(1.0f / 60.0f);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        Painter& p = renderer.beginFrame(Camera2D{}, {0.1f, 0.12f, 0.2f, 1});
        renderScene(world, p);
        recordMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        renderer.endFrame(false);
    }
    state.counters["triangles"] = renderer.lastFrame().triangles;
    // Recording the frame (the painter calls), on the main thread alone.
    state.counters["record_ms"] = recordMs / static_cast<double>(state.iterations());
    // CPU of every thread per frame: steadier than wall time on a loaded machine.
    state.counters["cpu_ms"] = (processCpuMs() - cpuStart) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CrowdedFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace fb

BENCHMARK_MAIN();
