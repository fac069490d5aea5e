// The crowded frame (FrameScene.h) in a real window: step, draw and present as fast as the
// machine allows (no vsync) for a few seconds, per renderer mode, and print frames a second
// and the part of a frame spent presenting it.
// Needs a display: `xvfb-run -a -s "-screen 0 1280x720x24" bench_window_frame` measures the
// software OpenGL of a virtual machine or remote desktop.
//
//   bench_window_frame [auto|gpu|cpu ...] [--seconds S]     (default: all three, 4 s)
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameScene.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"

namespace {

using namespace fb;

void measure(const std::string& mode, double seconds) {
    WindowConfig config;
    config.vsync = false;
    config.renderer = *rendererModeFromName(mode);
    auto window = Window::open(config);
    if (!window) {
        std::printf("--renderer %-4s: no window (%s)\n", mode.c_str(), SDL_GetError());
        return;
    }
    World world;
    buildFrameScene(world);
    Renderer renderer(*window);
    using clock = std::chrono::steady_clock;
    double presentSeconds = 0;  // in Window::present (upload and show)
    auto draw = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        world.step(1.0f / 60.0f);
        Painter& p = renderer.beginFrame(Camera2D{}, {0.1f, 0.12f, 0.2f, 1});
        renderScene(world, p);
        renderer.endFrame(false);
        auto shown = clock::now();
        window->present();
        presentSeconds += std::chrono::duration<double>(clock::now() - shown).count();
    };
    for (int i = 0; i < 30; ++i) draw();  // warm up
    presentSeconds = 0;
    long frames = 0;
    auto start = clock::now();
    double elapsed = 0;
    while (elapsed < seconds) {
        draw();
        ++frames;
        elapsed = std::chrono::duration<double>(clock::now() - start).count();
    }
    std::printf("--renderer %-4s: %s, %.0f frames a second (%.2f ms a frame, of which %.2f ms present; %d×%d)\n",
                mode.c_str(), window->usesGpu() ? "GPU path" : "CPU rasterizer", frames / elapsed, 1000.0 * elapsed / frames,
                1000.0 * presentSeconds / frames, window->width(), window->height());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> modes;
    double seconds = 4;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (rendererModeFromName(a)) modes.push_back(a);
        else {
            std::fprintf(stderr, "usage: %s [auto|gpu|cpu ...] [--seconds S]\n", argv[0]);
            return 2;
        }
    }
    if (modes.empty()) modes = {"auto", "gpu", "cpu"};
    for (const std::string& m : modes) measure(m, seconds);
    return 0;
}
