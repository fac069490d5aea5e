// Where frames end up: an OS window (GPU renderer when there is one, else CPU rendering
// into the window surface) or a headless offscreen surface that needs no display.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/draw/RendererChoice.h"

namespace fb {

struct WindowConfig {
    std::string title = "Five Blades";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    RendererMode renderer = RendererMode::automatic;  // which drawing path (RendererChoice.h)
};

class Window {
public:
    // Opens a window (works with the "dummy" video driver too); nullptr on failure.
    static std::unique_ptr<Window> open(const WindowConfig& config = {});
    // An offscreen target of the given size; needs no video subsystem.
    static std::unique_ptr<Window> headless(int width = 1280, int height = 720);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isHeadless() const { return window_ == nullptr; }
    // A GPU renderer draws the frames (otherwise the CPU renderer fills `frame()`).
    bool usesGpu() const { return gpu_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* gpu() const { return gpu_; }
    // The CPU frame (ARGB8888), kept at the output size; nullptr when the GPU draws. In a
    // window it is the window's own surface where the pixel layout allows (no copy to show it).
    SDL_Surface* frame();
    int width() const;   // output pixels
    int height() const;

    // Into the desktop's full screen and back; leaving it puts the window back at the
    // size and place it had before (some systems leave it at the desktop's size).
    void toggleFullscreen();
    bool isFullscreen() const { return fullscreen_; }
    // A headless target can be resized (a window follows its OS size).
    void resizeHeadless(int width, int height);

    // Shows the finished frame.
    void present();
    // A copy of the last frame (ARGB8888; caller frees) or nullptr.
    SDL_Surface* readPixels() const;
    bool savePng(const std::string& path) const;

private:
    Window() = default;
    // Points the CPU frame at the window's own surface when it can be drawn on directly.
    bool drawOnScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* gpu_ = nullptr;
    SDL_Surface* frame_ = nullptr;  // CPU frame
    void* onScreen_ = nullptr;      // the window surface's pixels, when frame_ is drawn on them
    bool fullscreen_ = false;
    SDL_Rect windowed_{};  // the window's place and size before it went full screen
    bool ownsVideo_ = false;  // this window initialised SDL video
};

}  // namespace fb
