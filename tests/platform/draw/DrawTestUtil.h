// Helpers for the drawing tests: a headless frame and pixel reads.
#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "platform/draw/Renderer.h"

namespace fb::test {

struct Pixel {
    int r, g, b, a;
};

inline Pixel pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff), int(v >> 24)};
}

// A headless window and renderer of the given size.
struct Headless {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    explicit Headless(int w = 1280, int h = 720) : window(Window::headless(w, h)), renderer(std::make_unique<Renderer>(*window)) {}
    Painter& begin(Color clear = {0, 0, 0, 1}, Camera2D cam = {}) { return renderer->beginFrame(cam, clear); }
    SDL_Surface* end() {
        renderer->endFrame(false);
        return window->frame();
    }
};

}  // namespace fb::test
