#include "platform/draw/Window.h"

#include <algorithm>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/draw/SdlImage.h"

namespace fb {

namespace {

SDL_Surface* makeFrame(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
}

// The OpenGL driver's own name behind an SDL renderer ("" for renderers of other kinds).
std::string glDriverName(const SDL_RendererInfo& info) {
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("window: no video: ") + SDL_GetError());
        return nullptr;
    }
    // CPU frames reach the screen through the window's own surface: SDL would otherwise
    // show that surface through an OpenGL texture, loading the GL driver even when the
    // caller keeps the GPU out.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<Window> w(new Window());
    w->ownsVideo_ = true;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
    if (!w->window_) {
        logLine(std::string("window: cannot open: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = config.fullscreen;
    std::string why = "asked for";
    if (config.renderer == RendererMode::automatic && !machineHasGpuDevice()) {
        why = "no GPU device";  // any OpenGL here would be a software one
    } else if (config.renderer != RendererMode::cpu) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        w->gpu_ = SDL_CreateRenderer(w->window_, -1, rflags);
        why = "no GPU renderer";
    }
    if (w->gpu_) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(w->gpu_, &info);
        std::string driver = glDriverName(info);
        std::string named = std::string(info.name) + (driver.empty() ? "" : " (" + driver + ")");
        if (keepGpuRenderer(config.renderer, info.name, driver)) {
            logLine("window: GPU renderer " + named);
            return w;
        }
        SDL_DestroyRenderer(w->gpu_);
        w->gpu_ = nullptr;
        why = named + " is a software rasterizer";
    }
    logLine("window: CPU renderer (" + why + ")");
    w->frame_ = makeFrame(config.width, config.height);
    return w;
}

std::unique_ptr<Window> Window::headless(int width, int height) {
    std::unique_ptr<Window> w(new Window());
    w->frame_ = makeFrame(width, height);
    return w;
}

Window::~Window() {
    if (frame_) SDL_FreeSurface(frame_);
    if (gpu_) SDL_DestroyRenderer(gpu_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    if (gpu_) SDL_GetRendererOutputSize(gpu_, &w, &h);
    else if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    else w = frame_->w;
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (gpu_) SDL_GetRendererOutputSize(gpu_, &w, &h);
    else if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
    else h = frame_->h;
    return h;
}

SDL_Surface* Window::frame() {
    if (gpu_) return nullptr;
    int w = width(), h = height();
    if (window_ && drawOnScreen()) return frame_;
    if (frame_->w != w || frame_->h != h || onScreen_) {
        SDL_FreeSurface(frame_);
        frame_ = makeFrame(w, h);
        onScreen_ = nullptr;
    }
    return frame_;
}

bool Window::drawOnScreen() {
    // The window's surface in the frame's byte order (alpha, or an unused byte, on top) and at
    // the output size is drawn on directly: no copy of the frame to show it. Its pixels move
    // when SDL makes it again (after a resize), so the frame follows them here.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    bool usable = screen && (screen->format->format == SDL_PIXELFORMAT_ARGB8888 || screen->format->format == SDL_PIXELFORMAT_RGB888) &&
                  screen->w == width() && screen->h == height() && !SDL_MUSTLOCK(screen);
    if (!usable) return false;
    if (onScreen_ == screen->pixels && frame_->w == screen->w && frame_->h == screen->h) return true;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(screen->pixels, screen->w, screen->h, 32, screen->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!view) return false;
    SDL_FreeSurface(frame_);
    frame_ = view;
    onScreen_ = screen->pixels;
    return true;
}

void Window::toggleFullscreen() {
    if (!window_) return;
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logLine(std::string("window: cannot switch full screen: ") + SDL_GetError());
        fullscreen_ = !fullscreen_;
        return;
    }
    if (!fullscreen_ && windowed_.w > 0 && windowed_.h > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

void Window::resizeHeadless(int width, int height) {
    if (window_ || !frame_) return;
    SDL_FreeSurface(frame_);
    frame_ = makeFrame(width, height);
}

void Window::present() {
    if (gpu_) {
        SDL_RenderPresent(gpu_);
        return;
    }
    if (!window_) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    if (onScreen_) {
        // Drawn in place; a surface made again since (its old pixels gone) shows the next frame.
        if (screen->pixels == onScreen_) SDL_UpdateWindowSurface(window_);
        else drawOnScreen();
        return;
    }
    SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(frame_, nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_);
}

SDL_Surface* Window::readPixels() const {
    if (!gpu_) return SDL_ConvertSurfaceFormat(frame_, SDL_PIXELFORMAT_ARGB8888, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(gpu_, &w, &h);
    SDL_Surface* s = makeFrame(w, h);
    if (s && SDL_RenderReadPixels(gpu_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool Window::savePng(const std::string& path) const {
    SDL_Surface* s = readPixels();
    if (!s) return false;
    // The picture is opaque; drop alpha so viewers do not show through it.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    const SdlImage* image = sdlImage();
    bool ok = rgb && image && image->SavePNG(rgb, path.c_str()) == 0;
    if (rgb) SDL_FreeSurface(rgb);
    if (!ok) logLine("window: cannot save " + path);
    return ok;
}

}  // namespace fb
