// A few threads kept for the life of their owner, running one frame's jobs at a time (the
// CPU renderer's bands). The calling thread takes jobs too.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fb {

class WorkerPool {
public:
    // `threads` counts the caller: 1 runs everything on the calling thread.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs job(i) for every i in [0, count), each exactly once; returns when all are done.
    void run(int count, const std::function<void(int)>& job);

    // Cores this process may run on (its CPU affinity), at least 1.
    static int availableCores();

private:
    void work();
    void drain();  // takes jobs until none are left

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    int next_ = 0;       // next job to hand out
    int pending_ = 0;    // jobs handed out or waiting, not yet finished
    long generation_ = 0;  // bumped for every run, so sleeping workers see new work
    bool stopping_ = false;
};

}  // namespace fb
