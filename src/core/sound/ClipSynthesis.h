// Makes the clips of a recipe book on worker threads of its own, so that nothing waits for
// the whole library: the threads only compute sample buffers, handed to the main thread
// under a lock by `takeFinished`, which registers them with the device.
#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/sound/ClipLibrary.h"

namespace fb {

class ClipSynthesis {
public:
    // Starts making every entry of `recipes`, in order, on `threads` threads.
    ClipSynthesis(ClipRecipes recipes, int threads);
    // Stops (effects being made are finished, music is given up) and joins the threads.
    ~ClipSynthesis();
    ClipSynthesis(const ClipSynthesis&) = delete;
    ClipSynthesis& operator=(const ClipSynthesis&) = delete;

    const ClipRecipes& recipes() const { return recipes_; }
    // The clips finished since the last call: (entry index, samples).
    std::vector<std::pair<size_t, AudioClip>> takeFinished();
    // True once every clip was made and taken.
    bool done() const;

private:
    void work();

    const ClipRecipes recipes_;  // read by the threads, never changed
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::pair<size_t, AudioClip>> finished_;  // under mutex_
    size_t taken_ = 0;                                    // main thread only
    std::vector<std::thread> threads_;
};

}  // namespace fb
