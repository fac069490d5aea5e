/*
 * Workers claim entries through an atomic counter, render them unlocked and queue the results
 * under the mutex; `takeFinished` empties the queue and counts the clips for `done`.
 */
#include "core/sound/ClipSynthesis.h"

#include <algorithm>

namespace fb {

ClipSynthesis::ClipSynthesis(ClipRecipes recipes, int threads) : recipes_(std::move(recipes)) {
    // `threads_` is the last member, so all that `work` uses is constructed before a thread
    // starts.
    for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { work(); });
}

ClipSynthesis::~ClipSynthesis() {
    stop_ = true;
    for (auto& t : threads_) t.join();
}

void ClipSynthesis::work() {
    for (size_t i; !stop_ && (i = next_.fetch_add(1)) < recipes_.entries.size();) {
        AudioClip clip = recipes_.entries[i].render(&stop_);  // a long track stops early at shutdown
        // After a stop the clip may be a cancelled, empty one, so it is dropped instead of queued.
        if (stop_) return;
        std::lock_guard lock(mutex_);
        finished_.emplace_back(i, std::move(clip));
    }
}

std::vector<std::pair<size_t, AudioClip>> ClipSynthesis::takeFinished() {
    std::vector<std::pair<size_t, AudioClip>> out;
    {
        std::lock_guard lock(mutex_);
        out.swap(finished_);
    }
    taken_ += out.size();
    return out;
}

bool ClipSynthesis::done() const { return taken_ == recipes_.entries.size(); }

}  // namespace fb
