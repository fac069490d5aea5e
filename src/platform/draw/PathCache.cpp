/*
 * Looks up flattened outlines by a hash of commands and chord counts, computing and storing those
 * it lacks. Repeated requests within a frame return through last_, and nextFrame evicts idle
 * entries. Line-only paths and those over the point budget use a shared buffer that later calls
 * overwrite.
 */
#include "platform/draw/PathCache.h"

namespace fb {

const std::vector<Contour>& PathCache::flatten(const Path& path, float tolerance) {
    // A fill and its outline ask for the same path twice in a row.
    if (last_ && tolerance == lastTolerance_ && last_->path.sameCommands(path)) return last_->contours;
    last_ = nullptr;
    path.segmentCounts(tolerance, counts_);
    if (counts_.empty()) {  // straight lines only: nothing costly to keep
        path.flatten(counts_, uncached_);
        return uncached_;
    }
    std::uint64_t key = path.hash();
    for (int n : counts_) key = (key ^ static_cast<std::uint32_t>(n)) * 1099511628211ull;
    auto [first, last] = entries_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Entry& e = it->second;
        // Different inputs can share a hash, so both are compared in full.
        if (e.counts == counts_ && e.path.sameCommands(path)) {
            e.lastUsed = frame_;
            return remember(e, tolerance);
        }
    }
    path.flatten(counts_, uncached_);
    size_t points = 0;
    for (const Contour& c : uncached_) points += c.points.size();
    if (points_ + points > kMaxPoints) return uncached_;
    // Rehashing leaves element addresses intact, so last_ survives later insertions.
    Entry& e = entries_.emplace(key, Entry{path, counts_, uncached_, points, frame_})->second;
    points_ += points;
    return remember(e, tolerance);
}

const std::vector<Contour>& PathCache::remember(Entry& e, float tolerance) {
    last_ = &e;
    lastTolerance_ = tolerance;
    return e.contours;
}

void PathCache::nextFrame() {
    ++frame_;
    // Cleared before erasing, which could leave it dangling.
    last_ = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An outline last used in frame 10 goes in frame 41.
        if (frame_ - it->second.lastUsed > kMaxIdleFrames) {
            points_ -= it->second.points;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fb
