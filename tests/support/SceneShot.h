// A headless picture of a world: one render of the scene through a camera into an
// offscreen window, saved as a PNG next to the build and read back pixel by pixel.
#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/draw/Camera2D.h"
#include "platform/draw/Painter.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

namespace fb::test {

class SceneShot {
public:
    SceneShot(int width, int height) : window_(Window::headless(width, height)), renderer_(*window_) {
        setUiTextCache(&renderer_.text());  // texts measure and draw with this renderer's fonts
    }
    ~SceneShot() {
        setUiTextCache(nullptr);
        if (pixels_) SDL_FreeSurface(pixels_);
    }
    SceneShot(const SceneShot&) = delete;
    SceneShot& operator=(const SceneShot&) = delete;

    // Draws `world` seen by `view` on `clear`; `under` paints first (a ground strip, say).
    void render(World& world, const Camera2D& view, Color clear,
                const std::function<void(Painter&)>& under = {}) {
        view_ = view;
        Painter& p = renderer_.beginFrame(view, clear);
        if (under) under(p);
        renderScene(world, p);
        renderer_.endFrame(false);
        if (pixels_) SDL_FreeSurface(pixels_);
        pixels_ = window_->readPixels();
        ASSERT_NE(pixels_, nullptr);
    }
    // Writes the last picture to `path` (a bare name lands in the build folder).
    void save(const std::filesystem::path& path) const {
        const std::filesystem::path out = path.is_absolute() ? path : std::filesystem::path(FB_BINARY_DIR) / path;
        std::filesystem::create_directories(out.parent_path());
        ASSERT_TRUE(window_->savePng(out.string())) << out;
    }

    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < pixels_->w && y < pixels_->h; }
    // A pixel of the last picture, 0 to 255 a channel.
    struct Rgb {
        int r = 0, g = 0, b = 0;
    };
    Rgb at(int x, int y) const {
        const uint32_t v = static_cast<const uint32_t*>(pixels_->pixels)[y * (pixels_->pitch / 4) + x];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    }
    // The pixel a world point of the last picture lands on.
    Vec2 pixelOf(Vec2 worldPoint) const { return view_.worldToPixel(worldPoint, renderer_.viewport()); }
    // How many pixels of [x0, x1) x [y0, y1), taken every `step`, satisfy `test`; pixels
    // outside the picture are skipped.
    template <class F>
    int count(int x0, int x1, int y0, int y1, int step, F&& test) const {
        int n = 0;
        for (int y = y0; y < y1; y += step)
            for (int x = x0; x < x1; x += step)
                if (inside(x, y)) n += test(at(x, y)) ? 1 : 0;
        return n;
    }

    Window& window() { return *window_; }
    Renderer& renderer() { return renderer_; }

private:
    std::unique_ptr<Window> window_;
    Renderer renderer_;
    Camera2D view_;
    SDL_Surface* pixels_ = nullptr;  // the last picture, read back
};

}  // namespace fb::test
