// Flattened paths kept from frame to frame. A figure's parts and a screen's sprites draw
// the same outlines every frame, so each is flattened once in its own frame (the sines and
// cosines of its arcs) and only moved to pixels again.
//
// An outline is found by the path's commands, bit for bit, and the chord count of each of
// its curves at the drawing's tolerance: the very inputs flattening reads, so a changed
// shape or scale never finds a stale outline, and a found one is the same points a fresh
// flattening would give. Outlines unused for kMaxIdleFrames are dropped; the cache never
// holds more than kMaxPoints points (paths beyond that are flattened afresh each time).
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/draw/Path.h"

namespace fb {

class PathCache {
public:
    static constexpr int kMaxIdleFrames = 30;
    static constexpr size_t kMaxPoints = size_t(1) << 18;  // 2 MiB of points

    // The contours of `path` at `tolerance`; valid until the next call.
    const std::vector<Contour>& flatten(const Path& path, float tolerance);
    // Drops the outlines not used lately; call once a frame.
    void nextFrame();

    size_t outlines() const { return entries_.size(); }
    size_t points() const { return points_; }

private:
    struct Entry {
        Path path;
        std::vector<int> counts;  // chords per curve (Path::segmentCounts)
        std::vector<Contour> contours;
        size_t points = 0;
        long lastUsed = 0;
    };
    const std::vector<Contour>& remember(Entry& e, float tolerance);

    std::unordered_multimap<std::uint64_t, Entry> entries_;
    Entry* last_ = nullptr;  // the outline found last, at lastTolerance_
    float lastTolerance_ = 0.0f;
    std::vector<int> counts_;         // of the path being looked up
    std::vector<Contour> uncached_;   // a path that did not fit
    size_t points_ = 0;
    long frame_ = 0;
};

}  // namespace fb
