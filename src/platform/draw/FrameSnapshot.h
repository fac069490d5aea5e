// The unchanged start of a frame kept as a picture: when a frame begins with exactly the
// same untextured triangles (same vertices, blend and clip, drawn on the same clear) as the
// frame the snapshot was taken in, the snapshot is copied back instead of drawing them.
//
// Whether the start is the same is decided on the full vertex data, so a reused snapshot is
// always exact. Cheap chunk hashes only pick where to take the next snapshot: after the
// leading chunks that came again unchanged from the previous frame.
#pragma once
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/draw/DrawList.h"

namespace fb {

// A run of consecutive triangles of one batch: the CPU renderer culls and caches by chunk.
struct RasterChunk {
    int batch = 0;
    int firstIndex = 0;  // into the sorted index buffer
    int indexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    bool textured = false;     // never cached: the image's pixels are not compared
    SDL_Rect clip{};           // the batch's scissor within the picture
    float minY = 0, maxY = 0;  // rows reached, in pixels
    std::uint64_t hash = 0;    // of the vertex data (FrameSnapshot::hashChunk)
};

class FrameSnapshot {
public:
    using Chunk = RasterChunk;
    // Everything drawn before the chunks.
    struct Setup {
        int width = 0, height = 0;
        SDL_Rect area{};
        Uint32 clear = 0, letterbox = 0;
        bool operator==(const Setup& o) const {
            return width == o.width && height == o.height && SDL_RectEquals(&area, &o.area) && clear == o.clear &&
                   letterbox == o.letterbox;
        }
    };

    static std::uint64_t hashChunk(const Chunk& c, const SDL_Vertex* vertices, const int* indices);

    // How many leading chunks of this frame the snapshot covers (0: draw them all), and
    // where to take a new snapshot (-1: none). Call once a frame, after hashing the chunks.
    void plan(const Setup& setup, const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices);
    int reused() const { return reused_; }
    int takeAt() const { return takeAt_; }

    // Copies rows [y0, y1) from the snapshot into `target`, or from `target` into the snapshot.
    void restoreRows(SDL_Surface* target, int y0, int y1) const;
    void saveRows(const SDL_Surface* target, int y0, int y1);
    // After the frame is drawn: keeps what the new snapshot (if one was taken) is made of.
    void finish(const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices);

private:
    bool sameAsCached(const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices) const;

    Setup setup_;
    std::vector<Uint32> pixels_;           // the picture after the cached chunks
    std::vector<Chunk> cached_;            // the chunks it was drawn from (hashes unused)
    std::vector<SDL_Vertex> cachedData_;   // their vertices, index by index
    std::vector<std::uint64_t> previous_;  // last frame's chunk hashes
    int reused_ = 0, takeAt_ = -1;
};

}  // namespace fb
