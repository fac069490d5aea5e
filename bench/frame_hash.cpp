// A fingerprint of the CPU renderer's pictures: the crowded frame (FrameScene.h) drawn at four
// sizes over N stepped frames, with the camera drifting and zooming a little each frame so
// edges land on new sub-pixel places, hashed pixel by pixel (FNV-1a). A change meant to be
// only faster must print the same hashes as a build of the commit before it:
//
//   bench_frame_hash [frames]     (default 40)
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FrameScene.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

int main(int argc, char** argv) {
    using namespace fb;
    const int frames = argc > 1 ? std::atoi(argv[1]) : 40;
    const int sizes[][2] = {{1280, 720}, {1920, 1080}, {1000, 700}, {333, 251}};
    for (const auto& size : sizes) {
        World world;
        buildFrameScene(world);
        auto window = Window::headless(size[0], size[1]);
        Renderer renderer(*window);
        std::uint64_t hash = 1469598103934665603ull;
        for (int f = 0; f < frames; ++f) {
            world.step(1.0f / 60.0f);
            Camera2D camera;
            camera.centre = {f * 0.0537f, f * 0.0113f};
            camera.halfHeight = 6.75f + f * 0.0131f;
            Painter& p = renderer.beginFrame(camera, {0.1f, 0.12f, 0.2f, 1});
            renderScene(world, p);
            renderer.endFrame(false);
            const SDL_Surface* s = window->frame();
            const auto* pixels = static_cast<const std::uint8_t*>(s->pixels);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w * 4; ++x) hash = (hash ^ pixels[y * s->pitch + x]) * 1099511628211ull;
        }
        std::printf("%d×%d, %d frames: %016llx\n", size[0], size[1], frames, static_cast<unsigned long long>(hash));
    }
    return 0;
}
