/*
 * Cuts the sorted batches into chunks, measures them in parallel, then splits the rows into bands
 * that each draw the chunks reaching them, in order. Bands write separate rows and only read the
 * chunks and triangle rows, so these need no locks. The batch, vertex and index pointers belong to
 * the caller and are used during draw() only.
 */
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
    // An empty rectangle makes makeChunks() drop the whole batch.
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
    makeChunks(batches, area, target->h);
    // Needs the finished chunks with their hashes, and must come before the bands, which read
    // reused() and takeAt() from it.
    snapshot_.plan(setup_, chunks_, vertices_, indices_);
    // Several bands per thread, handed out as threads come free, of about equal work.
    int threads = workers_.threads();
    // For 720 rows and 4 threads this asks for clamp(90, 1, 12) = 12 bands; a single thread takes
    // the picture as one.
    splitBands(threads == 1 ? 1 : std::clamp(target->h / kMinBandRows, 1, kBandsPerThread * threads), target->h);
    workers_.run(static_cast<int>(bands_.size()) - 1, [&](int i) { drawBand(target, bands_[i], bands_[i + 1]); });
    snapshot_.finish(chunks_, vertices_, indices_);
}

// A chunk never crosses a batch, so it has one clip, blend and image: 150 triangles become chunks
// of 64, 64 and 22.
void CpuFrame::makeChunks(const std::vector<DrawBatch>& batches, const SDL_Rect& area, int height) {
    chunks_.clear();
    constexpr int kChunkIndices = 3 * kChunkTriangles;
    for (int b = 0; b < static_cast<int>(batches.size()); ++b) {
        SDL_Rect clip = batchClip(area, batches[b].clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        int end = batches[b].firstIndex + batches[b].indexCount;
        for (int i = batches[b].firstIndex; i < end; i += kChunkIndices)
            chunks_.push_back({b, i, std::min(kChunkIndices, end - i), batches[b].blend, batches[b].image != nullptr, clip});
    }
    // Rows, bounds, hashes and the work per row in parallel: a slice of chunks per thread.
    int slices = workers_.threads();
    int count = static_cast<int>(chunks_.size());
    int triangles = chunks_.empty() ? 0 : (chunks_.back().firstIndex + chunks_.back().indexCount) / 3;
    // Grows only; old values do no harm, since each chunk rewrites the entries of its own
    // triangles before a band reads them.
    if (static_cast<int>(rows_.size()) < triangles) rows_.resize(triangles);
    // One array per slice, so that no two jobs add to the same cell. The extra entry takes the
    // closing change of a triangle that ends at the bottom row.
    work_.assign(static_cast<size_t>(slices) * (height + 1), 0);
    workers_.run(slices, [&](int s) {
        int* work = work_.data() + static_cast<size_t>(s) * (height + 1);
        for (int c = count * s / slices; c < count * (s + 1) / slices; ++c) {
            RasterChunk& chunk = chunks_[c];
            TriangleRows* rows = rows_.data() + chunk.firstIndex / 3;
            // A chunk whose triangles all miss keeps maxY at 0, so every band skips it.
            int lo = height, hi = 0;
            for (int i = chunk.firstIndex, t = 0; i < chunk.firstIndex + chunk.indexCount; i += 3, ++t) {
                TriangleRows r = Rasterizer::rowsOf(vertices_[indices_[i]], vertices_[indices_[i + 1]],
                                                    vertices_[indices_[i + 2]], chunk.clip, chunk.textured);
                rows[t] = r;
                if (r.empty()) continue;
                lo = std::min(lo, r.first);
                hi = std::max(hi, r.end);
                // A triangle costs its set-up on its first row and a little on each row.
                work[r.first] += kSetupWork + 1;
                // Only changes are stored, so a tall triangle costs no more than a short one here.
                // Rows 10 to 12 (end 13) add 5 at row 10, -4 at row 11 and -1 at row 13, which sum
                // to 5, 1, 1, 0.
                work[r.end] -= 1;
                work[r.first + 1] -= kSetupWork;
            }
            chunk.minY = static_cast<float>(lo);
            chunk.maxY = static_cast<float>(hi);
            chunk.hash = FrameSnapshot::hashChunk(chunk, vertices_, indices_);
        }
    });
}

void CpuFrame::splitBands(int bands, int height) {
    // Work per row, summed over the slices' difference arrays.
    rowWork_.assign(height, 0);
    long total = 0;
    for (int y = 0, slices = workers_.threads(), running = 0; y < height; ++y) {
        for (int s = 0; s < slices; ++s) running += work_[static_cast<size_t>(s) * (height + 1) + y];
        rowWork_[y] = running + 1;  // every row costs its fill
        total += rowWork_[y];
    }
    bands_.assign(1, 0);
    long done = 0;
    for (int y = 0, b = 1; y < height && b < bands; ++y) {
        done += rowWork_[y];
        // Cuts where the work done passes the next equal share, multiplied out to avoid division:
        // with a total of 1000 and 4 bands, at 250, 500 and 750. A cut also waits for
        // kMinBandRows, so there may be fewer bands than asked for.
        if (done * bands >= total * b && y + 1 - bands_.back() >= kMinBandRows) {
            bands_.push_back(y + 1);
            ++b;
        }
    }
    if (bands_.back() < height) bands_.push_back(height);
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
        // Saved before chunk takeAt() is drawn, so the snapshot holds only the chunks ahead of it.
        // This must precede the skip below: a band the chunk misses still has to save its rows.
        if (ci == snapshot_.takeAt()) snapshot_.saveRows(target, y0, y1);
        const RasterChunk& c = chunks_[ci];
        if (c.maxY <= static_cast<float>(y0) || c.minY >= static_cast<float>(y1)) continue;
        if (c.batch != clipped) {
            SDL_Rect banded;
            // The clip is cut to the band's rows; without that, a triangle spanning two bands
            // would be written by both threads.
            if (!SDL_IntersectRect(&c.clip, &rows, &banded)) banded = {0, 0, 0, 0};
            raster.setClip(banded);
            clipped = c.batch;
        }
        const DrawBatch& b = (*batches_)[c.batch];
        raster.drawTriangles(vertices_, indices_ + c.firstIndex, c.indexCount, rows_.data() + c.firstIndex / 3,
                             b.image ? b.image->surface() : nullptr, b.blend);
    }
    // The loop never reaches an index equal to count, so a snapshot of the whole frame is taken
    // here.
    if (snapshot_.takeAt() == count) snapshot_.saveRows(target, y0, y1);
}

}  // namespace fb
