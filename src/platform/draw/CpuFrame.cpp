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
    setup_ = {target->w, target->h, area, argb(clear), argb(letterbox)};
    makeChunks(batches, area);
    snapshot_.plan(setup_, chunks_, vertices_, indices_);
    // Several bands per thread, handed out as threads come free, even out busy and quiet rows.
    int threads = workers_.threads();
    int bands = threads == 1 ? 1 : std::clamp(target->h / kMinBandRows, 1, 4 * threads);
    workers_.run(bands, [&](int i) { drawBand(target, target->h * i / bands, target->h * (i + 1) / bands); });
    snapshot_.finish(chunks_, vertices_, indices_);
}

void CpuFrame::makeChunks(const std::vector<DrawBatch>& batches, const SDL_Rect& area) {
    chunks_.clear();
    constexpr int kChunkIndices = 3 * kChunkTriangles;
    for (int b = 0; b < static_cast<int>(batches.size()); ++b) {
        SDL_Rect clip = batchClip(area, batches[b].clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        int end = batches[b].firstIndex + batches[b].indexCount;
        for (int i = batches[b].firstIndex; i < end; i += kChunkIndices)
            chunks_.push_back({b, i, std::min(kChunkIndices, end - i), batches[b].blend, batches[b].image != nullptr, clip});
    }
    // Bounds and hashes in parallel: a slice of chunks per thread.
    int slices = workers_.threads();
    int count = static_cast<int>(chunks_.size());
    workers_.run(slices, [&](int s) {
        for (int c = count * s / slices; c < count * (s + 1) / slices; ++c) {
            RasterChunk& chunk = chunks_[c];
            float lo = vertices_[indices_[chunk.firstIndex]].position.y, hi = lo;
            for (int i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; ++i) {
                float y = vertices_[indices_[i]].position.y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
            chunk.minY = lo;
            chunk.maxY = hi;
            chunk.hash = FrameSnapshot::hashChunk(chunk, vertices_, indices_);
        }
    });
}

void CpuFrame::drawBand(SDL_Surface* target, int y0, int y1) {
    SDL_Rect rows{0, y0, target->w, y1 - y0}, inside;
    int first = snapshot_.reused();
    if (first > 0) {
        snapshot_.restoreRows(target, y0, y1);
    } else {  // bars outside the picture, the clear colour inside it
        SDL_FillRect(target, &rows, setup_.letterbox);
        if (SDL_IntersectRect(&rows, &setup_.area, &inside)) SDL_FillRect(target, &inside, setup_.clear);
    }
    Rasterizer raster(target);
    int clipped = -1;  // batch whose clip is set
    int count = static_cast<int>(chunks_.size());
    for (int ci = first; ci < count; ++ci) {
        if (ci == snapshot_.takeAt()) snapshot_.saveRows(target, y0, y1);
        const RasterChunk& c = chunks_[ci];
        if (c.maxY < y0 || c.minY > y1) continue;
        if (c.batch != clipped) {
            SDL_Rect banded;
            if (!SDL_IntersectRect(&c.clip, &rows, &banded)) banded = {0, 0, 0, 0};
            raster.setClip(banded);
            clipped = c.batch;
        }
        const DrawBatch& b = (*batches_)[c.batch];
        raster.drawTriangles(vertices_, indices_ + c.firstIndex, c.indexCount, b.image ? b.image->surface() : nullptr, b.blend);
    }
    if (snapshot_.takeAt() == count) snapshot_.saveRows(target, y0, y1);
}

}  // namespace fb
