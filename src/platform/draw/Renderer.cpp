#include "platform/draw/Renderer.h"

#include <algorithm>
#include <thread>

namespace fb {

Renderer::Renderer(Window& window) : window_(window), painter_(list_, text_) {}

Painter& Renderer::beginFrame(const Camera2D& camera, Color clear) {
    viewport_ = Viewport::fit(window_.width(), window_.height());
    clear_ = clear;
    list_.clear();
    painter_.beginFrame(viewport_, camera);
    return painter_;
}

void Renderer::endFrame(bool present) {
    list_.sort(batches_, sorted_);
    stats_ = {static_cast<int>(sorted_.size() / 3), static_cast<int>(batches_.size()),
              static_cast<int>(list_.commands().size())};
    if (window_.usesGpu()) drawGpu(batches_);
    else drawCpu(batches_);
    if (present) window_.present();
    text_.endFrame();
}

static SDL_Rect toSdlRect(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// The batch's scissor within the letterboxed picture.
static SDL_Rect batchClip(const SDL_Rect& area, const ClipRect& clip) {
    if (!clip.active()) return area;
    SDL_Rect c{clip.x, clip.y, clip.w, clip.h}, out{0, 0, 0, 0};
    SDL_IntersectRect(&area, &c, &out);
    return out;
}

void Renderer::drawCpu(const std::vector<DrawBatch>& batches) {
    SDL_Surface* frame = window_.frame();
    SDL_Rect area = toSdlRect(viewport_.pixels);
    Rasterizer(frame).fillRect({0, 0, frame->w, frame->h}, letterbox);
    Rasterizer(frame).fillRect(area, clear_);
    const Mesh& mesh = list_.mesh();
    // Horizontal bands rasterized side by side: each pixel is still written by one thread,
    // in drawing order, so the picture is the same as with one thread.
    auto band = [&](int y0, int y1) {
        Rasterizer raster(frame);
        SDL_Rect rows{0, y0, frame->w, y1 - y0};
        for (const DrawBatch& b : batches) {
            SDL_Rect clip = batchClip(area, b.clip), banded;
            if (!SDL_IntersectRect(&clip, &rows, &banded)) continue;
            raster.setClip(banded);
            raster.drawTriangles(mesh.vertices.data(), sorted_.data() + b.firstIndex, b.indexCount,
                                 b.image ? b.image->surface() : nullptr, b.blend);
        }
    };
    int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxRasterThreads);
    if (frame->h < 64 * bands) bands = 1;
    std::vector<std::thread> workers;
    for (int i = 1; i < bands; ++i) workers.emplace_back(band, frame->h * i / bands, frame->h * (i + 1) / bands);
    band(0, frame->h / bands);
    for (std::thread& t : workers) t.join();
}

void Renderer::drawGpu(const std::vector<DrawBatch>& batches) {
    SDL_Renderer* r = window_.gpu();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color bars = toSdlColor(letterbox), fill = toSdlColor(clear_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(r);
    SDL_Rect area = toSdlRect(viewport_.pixels);
    SDL_SetRenderDrawColor(r, fill.r, fill.g, fill.b, 255);
    SDL_RenderFillRect(r, &area);
    const Mesh& mesh = list_.mesh();
    for (const DrawBatch& b : batches) {
        SDL_Rect clip = batchClip(area, b.clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(r, &clip);
        SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = b.image ? b.image->texture(r) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        SDL_SetRenderDrawBlendMode(r, mode);
        SDL_RenderGeometry(r, tex, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           sorted_.data() + b.firstIndex, b.indexCount);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace fb
