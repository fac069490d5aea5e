/*
 * Turns one frame's recorded drawing into pixels. beginFrame empties the list and hands out the
 * painter that records into it; endFrame finishes the list, sorts it into batches_ and sorted_,
 * and draws those through SDL geometry or on the CPU. Drawing belongs between the two calls,
 * because both paths use the viewport and clear colour that beginFrame stored.
 */
#include "platform/draw/Renderer.h"

#include <algorithm>

namespace fb {

// Members are built in declaration order, so list_ and text_ already exist when painter_ receives
// them.
Renderer::Renderer(Window& window) : window_(window), painter_(list_, text_) {}

Painter& Renderer::beginFrame(const Camera2D& camera, Color clear) {
    viewport_ = Viewport::fit(window_.width(), window_.height());
    clear_ = clear;
    list_.clear();
    painter_.beginFrame(viewport_, camera);
    return painter_;
}

void Renderer::endFrame(bool present) {
    // Needed on the GPU path too, since finish and sort take the pool; drawCpu dereferences it. 16
    // cores give 8 threads, 4 give 4.
    if (!workers_) workers_ = std::make_unique<WorkerPool>(std::min(WorkerPool::availableCores(), kMaxRasterThreads));
    list_.finish(workers_.get());
    list_.sort(batches_, sorted_, workers_.get());
    // Three indices make a triangle, so 300 indices count as 100. This also resets reusedChunks to
    // 0, so it must come before drawCpu fills that in.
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
    if (!cpu_) cpu_ = std::make_unique<CpuFrame>(*workers_);
    cpu_->draw(window_.frame(), toSdlRect(viewport_.pixels), clear_, letterbox, batches, list_.mesh().vertices.data(), sorted_);
    stats_.reusedChunks = cpu_->reusedChunks();
}

void Renderer::drawGpu(const std::vector<DrawBatch>& batches) {
    SDL_Renderer* r = window_.gpu();
    // A clip still set here would cut the fill of the picture area below.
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
        // A scissor that misses the picture leaves no positive width or height, so the batch has
        // nothing to show.
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(r, &clip);
        SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = b.image ? b.image->texture(r) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        SDL_SetRenderDrawBlendMode(r, mode);
        // Every batch passes the whole vertex array, because its indices count from the start of
        // the mesh; only the index range differs.
        SDL_RenderGeometry(r, tex, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                           sorted_.data() + b.firstIndex, b.indexCount);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace fb
