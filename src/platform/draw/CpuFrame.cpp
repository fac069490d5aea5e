#include "platform/draw/CpuFrame.h"

#include <algorithm>

#include "platform/draw/Rasterizer.h"

namespace fb {

namespace {

Uint32 argb(Color c) {
    SDL_Color s = toSdlColor(c);
    return (Uint32(s.a) << 24) | (Uint32(s.r) << 16) | (Uint32(s.g) << 8) | s.b;
}

// The batch's scissor within the picture.
SDL_Rect batchClip(const SDL_Rect& area, const ClipRect& clip) {
    if (!clip.active()) return area;
    SDL_Rect c{clip.x, clip.y, clip.w, clip.h}, out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&area, &c, &out)) return {0, 0, 0, 0};
    return out;
}

}  // namespace

void CpuFrame::draw(SDL_Surface* target, const SDL_Rect& area, Color clear, Color letterbox,
                    const std::vector<DrawBatch>& batches, const SDL_Vertex* vertices, const std::vector<int>& indices) {
    batches_ = &batches;
    vertices_ = vertices;
    indices_ = indices.data();
    area_ = area;
    clear_ = argb(clear);
    letterbox_ = argb(letterbox);
    clips_.clear();
    for (const DrawBatch& b : batches) clips_.push_back(batchClip(area, b.clip));
    makeChunks(batches, vertices, indices);
    // Several bands per thread, handed out as threads come free, even out busy and quiet rows.
    int threads = workers_.threads();
    int bands = threads == 1 ? 1 : std::clamp(target->h / kMinBandRows, 1, 4 * threads);
    workers_.run(bands, [&](int i) { drawBand(target, target->h * i / bands, target->h * (i + 1) / bands); });
}

void CpuFrame::makeChunks(const std::vector<DrawBatch>& batches, const SDL_Vertex* vertices, const std::vector<int>& indices) {
    chunks_.clear();
    constexpr int kChunkIndices = 3 * kChunkTriangles;
    for (int b = 0; b < static_cast<int>(batches.size()); ++b) {
        if (clips_[b].w <= 0 || clips_[b].h <= 0) continue;
        int end = batches[b].firstIndex + batches[b].indexCount;
        for (int i = batches[b].firstIndex; i < end; i += kChunkIndices) chunks_.push_back({b, i, std::min(kChunkIndices, end - i)});
    }
    // Chunk bounds in parallel: a slice of chunks per thread.
    int slices = workers_.threads();
    int count = static_cast<int>(chunks_.size());
    workers_.run(slices, [&](int s) {
        for (int c = count * s / slices; c < count * (s + 1) / slices; ++c) {
            Chunk& chunk = chunks_[c];
            float lo = vertices[indices[chunk.firstIndex]].position.y, hi = lo;
            for (int i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; ++i) {
                float y = vertices[indices[i]].position.y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
            chunk.minY = lo;
            chunk.maxY = hi;
        }
    });
}

void CpuFrame::drawBand(SDL_Surface* target, int y0, int y1) const {
    // Clear: bars outside the picture, the clear colour inside it.
    SDL_Rect rows{0, y0, target->w, y1 - y0}, inside;
    SDL_FillRect(target, &rows, letterbox_);
    if (SDL_IntersectRect(&rows, &area_, &inside)) SDL_FillRect(target, &inside, clear_);

    Rasterizer raster(target);
    int clipped = -1;  // batch whose clip is set
    for (const Chunk& c : chunks_) {
        if (c.maxY < y0 || c.minY > y1) continue;
        const DrawBatch& b = (*batches_)[c.batch];
        if (c.batch != clipped) {
            SDL_Rect banded;
            if (!SDL_IntersectRect(&clips_[c.batch], &rows, &banded)) banded = {0, 0, 0, 0};
            raster.setClip(banded);
            clipped = c.batch;
        }
        raster.drawTriangles(vertices_, indices_ + c.firstIndex, c.indexCount, b.image ? b.image->surface() : nullptr, b.blend);
    }
}

}  // namespace fb
