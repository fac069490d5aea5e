/*
 * Shares out the indices of one job between a fixed set of threads and the caller. run publishes
 * the job and its counters under the mutex, wakes the workers and joins in; drain claims an index
 * under the lock, runs it unlocked and counts it off, and the last one finished lets run return.
 */
#include "platform/draw/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace fb {

WorkerPool::WorkerPool(int threads) {
    // Starts at 1 because the caller is a thread too: 4 makes three workers, 1 or less makes none.
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

int WorkerPool::availableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void WorkerPool::run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Keeping just a pointer works because run does not return before pending_ is 0.
        job_ = &job;
        count_ = count;
        next_ = 0;
        pending_ = count;
        ++generation_;
    }
    if (!workers_.empty() && count > 1) wake_.notify_all();
    drain();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return pending_ == 0; });
    job_ = nullptr;
}

void WorkerPool::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (job_ && next_ < count_) {
        int i = next_++;
        const std::function<void(int)>& job = *job_;
        lock.unlock();
        job(i);
        lock.lock();
        if (--pending_ == 0) finished_.notify_all();
    }
}

void WorkerPool::work() {
    long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        drain();
    }
}

}  // namespace fb
