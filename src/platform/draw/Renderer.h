// Runs a frame: hands out the Painter, then sorts what was recorded and draws it on the
// window's target (GPU through SDL_RenderGeometry, or the CPU rasterizer).
//
//   Renderer renderer(*window);
//   Painter& p = renderer.beginFrame(camera, clearColour);
//   ... draw ...
//   renderer.endFrame();            // flush + present
//   window->savePng("shot.png");
#pragma once
#include <memory>
#include <vector>

#include "platform/draw/Camera2D.h"
#include "platform/draw/CpuFrame.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Painter.h"
#include "platform/draw/TextCache.h"
#include "platform/draw/Window.h"
#include "platform/draw/WorkerPool.h"

namespace fb {

struct FrameStats {
    int triangles = 0;
    int batches = 0;
    int commands = 0;
    int reusedChunks = 0;  // CPU: leading triangle chunks restored from the still-frame snapshot
};

class Renderer {
public:
    explicit Renderer(Window& window);

    Painter& beginFrame(const Camera2D& camera, Color clear = {0, 0, 0, 1});
    // Draws the frame; `present` false keeps it off screen (tests, screenshots).
    void endFrame(bool present = true);

    Painter& painter() { return painter_; }
    TextCache& text() { return text_; }
    const Viewport& viewport() const { return viewport_; }
    const FrameStats& lastFrame() const { return stats_; }
    Color letterbox = {0, 0, 0, 1};  // colour of the bars around the 16:9 picture
    static constexpr int kMaxRasterThreads = 8;  // tessellation and CPU rendering use this many threads at most

private:
    void drawCpu(const std::vector<DrawBatch>& batches);
    void drawGpu(const std::vector<DrawBatch>& batches);

    Window& window_;
    TextCache text_;
    DrawList list_;
    Painter painter_;
    Viewport viewport_;
    Color clear_ = {};
    FrameStats stats_;
    std::vector<DrawBatch> batches_;
    std::vector<int> sorted_;
    std::unique_ptr<WorkerPool> workers_;  // tessellation and CPU bands; made on the first frame
    std::unique_ptr<CpuFrame> cpu_;
};

}  // namespace fb
