// Draws a frame's sorted batches on an ARGB8888 surface with the CPU rasterizer, split into
// horizontal bands run on a worker pool. Each pixel is still written by one thread in
// drawing order, so the picture is the same as with one thread.
//
// Each triangle's rows are found once a frame, in parallel, and kept with bounds per chunk of
// consecutive triangles, so a band skips the chunks and triangles that miss it without
// reading their vertices. Bands are cut where they hold about equal work (triangles
// weighted by the rows they reach). A frame that starts like the previous ones (a still
// background) starts from a snapshot (FrameSnapshot).
#pragma once
#include <SDL2/SDL_surface.h>

#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/FrameSnapshot.h"
#include "platform/draw/Rasterizer.h"
#include "platform/draw/WorkerPool.h"

namespace fb {

class CpuFrame {
public:
    static constexpr int kChunkTriangles = 64;  // triangles culled together
    static constexpr int kMinBandRows = 8;      // bands are never thinner than this
    static constexpr int kBandsPerThread = 3;   // bands handed out per worker thread
    static constexpr int kSetupWork = 4;        // a triangle's set-up, in rows of its walk

    explicit CpuFrame(WorkerPool& workers) : workers_(workers) {}

    // Fills the bars around `area` with `letterbox` and `area` with `clear`, then draws the
    // batches (`indices` index into `vertices`) clipped to `area`.
    void draw(SDL_Surface* target, const SDL_Rect& area, Color clear, Color letterbox, const std::vector<DrawBatch>& batches,
              const SDL_Vertex* vertices, const std::vector<int>& indices);
    // How many leading chunks the last frame took from the snapshot instead of drawing.
    int reusedChunks() const { return snapshot_.reused(); }

private:
    void makeChunks(const std::vector<DrawBatch>& batches, const SDL_Rect& area, int height);
    void splitBands(int bands, int height);
    void drawBand(SDL_Surface* target, int y0, int y1);

    WorkerPool& workers_;
    std::vector<RasterChunk> chunks_;
    std::vector<TriangleRows> rows_;  // per triangle of the sorted index buffer
    std::vector<int> work_;           // per slice of chunks: the change of work from row to row
    std::vector<int> rowWork_;        // work per row
    std::vector<int> bands_;          // first row of each band, then the height
    FrameSnapshot snapshot_;
    // The frame being drawn.
    const std::vector<DrawBatch>* batches_ = nullptr;
    const SDL_Vertex* vertices_ = nullptr;
    const int* indices_ = nullptr;
    FrameSnapshot::Setup setup_;
};

}  // namespace fb
