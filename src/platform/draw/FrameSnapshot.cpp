/*
 * Picks how many leading chunks of a frame can be copied from a stored picture, and whether to
 * store a newer one. plan has to come first: it sets the reused count and the take-at position,
 * and sizes the pixel buffer that the row copies work on. finish then records the geometry the new
 * picture stands for, so that the next plan can compare against it. Pixels, cached chunks and
 * setup describe one picture and must change together.
 */
#include "platform/draw/FrameSnapshot.h"

#include <algorithm>
#include <cstring>

namespace fb {

namespace {

// Textured chunks never match, because a changed image would leave the vertices equal.
bool sameKind(const FrameSnapshot::Chunk& a, const FrameSnapshot::Chunk& b) {
    return a.indexCount == b.indexCount && a.blend == b.blend && !a.textured && !b.textured && SDL_RectEquals(&a.clip, &b.clip);
}

}  // namespace

std::uint64_t FrameSnapshot::hashChunk(const Chunk& c, const SDL_Vertex* vertices, const int* indices) {
    // A hint only (reuse is decided on the full data), so it is cheap: the first corner of
    // each triangle, position and colour words, mixed by shifts and adds.
    std::uint64_t h = static_cast<std::uint64_t>(c.indexCount);
    for (int i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3) {
        Uint32 w[3];
        std::memcpy(w, &vertices[indices[i]], sizeof w);  // x, y, colour
        h = (h << 5) - h + (w[0] ^ (std::uint64_t(w[1]) << 21) ^ (std::uint64_t(w[2]) << 42));
    }
    return h;
}

// The whole cached run must be a prefix of this frame: the picture holds all of its chunks, so a
// partial match is useless. Vertices are compared through the indices, so renumbered but equal
// geometry still matches.
bool FrameSnapshot::sameAsCached(const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices) const {
    if (cached_.size() > chunks.size()) return false;
    const SDL_Vertex* data = cachedData_.data();
    for (size_t c = 0; c < cached_.size(); ++c) {
        const Chunk& now = chunks[c];
        if (!sameKind(now, cached_[c])) return false;
        for (int i = 0; i < now.indexCount; ++i, ++data)
            if (std::memcmp(&vertices[indices[now.firstIndex + i]], data, sizeof(SDL_Vertex)) != 0) return false;
    }
    return true;
}

void FrameSnapshot::plan(const Setup& setup, const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices) {
    bool usable = !cached_.empty() && setup == setup_ && sameAsCached(chunks, vertices, indices);
    reused_ = usable ? static_cast<int>(cached_.size()) : 0;
    // Chunks unchanged since last frame (and untextured) are likely to stay: snapshot after them.
    int stable = 0;
    while (stable < static_cast<int>(chunks.size()) && stable < static_cast<int>(previous_.size()) && !chunks[stable].textured &&
           chunks[stable].hash == previous_[stable])
        ++stable;
    // With 3 chunks reused and 5 stable, a new picture is taken after 5; with 3 stable the present
    // one already covers them, giving -1.
    takeAt_ = stable > reused_ ? stable : -1;
    // setup_ is overwritten next, so chunks left here could later match under a setup their pixels
    // were not drawn with. When a new picture is due, finish replaces them instead.
    if (!usable && takeAt_ < 0) cached_.clear();  // stale: never match it again
    setup_ = setup;
    if (takeAt_ >= 0) pixels_.resize(static_cast<size_t>(setup.width) * setup.height);
    previous_.clear();
    for (const Chunk& c : chunks) previous_.push_back(c.hash);
}

// Snapshot rows are packed at the setup's width, while the surface steps by its pitch in bytes.
void FrameSnapshot::restoreRows(SDL_Surface* target, int y0, int y1) const {
    for (int y = y0; y < y1; ++y)
        std::memcpy(static_cast<char*>(target->pixels) + y * target->pitch, pixels_.data() + static_cast<size_t>(y) * setup_.width,
                    sizeof(Uint32) * setup_.width);
}

void FrameSnapshot::saveRows(const SDL_Surface* target, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        std::memcpy(pixels_.data() + static_cast<size_t>(y) * setup_.width, static_cast<const char*>(target->pixels) + y * target->pitch,
                    sizeof(Uint32) * setup_.width);
}

void FrameSnapshot::finish(const std::vector<Chunk>& chunks, const SDL_Vertex* vertices, const int* indices) {
    // Without a new picture the cached chunks still describe the old one and must stay.
    if (takeAt_ < 0) return;
    cached_.assign(chunks.begin(), chunks.begin() + takeAt_);
    cachedData_.clear();
    for (const Chunk& c : cached_)
        for (int i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) cachedData_.push_back(vertices[indices[i]]);
}

}  // namespace fb
