#include "engine/core/thread_pool.h"

#include "engine/core/log.h"

#include <algorithm>
#include <exception>

namespace engine {

ThreadPool::ThreadPool(unsigned threadCount) {
    workers_.reserve(std::max(1u, threadCount));
    for (unsigned i = 0; i < std::max(1u, threadCount); ++i) {
        workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
}

ThreadPool::~ThreadPool() {
    // All workers are told to stop before the first join, so tasks still running finish side by
    // side.
    for (std::jthread& worker : workers_) worker.request_stop();
    taskReady_.notify_all();
    for (std::jthread& worker : workers_) worker.join();
}

void ThreadPool::Post(std::function<void()> task, Priority priority) {
    {
        std::lock_guard lock(mutex_);
        (priority == Priority::Normal ? normal_ : background_).push_back(std::move(task));
    }
    taskReady_.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !HasTask() && running_ == 0; });
}

unsigned ThreadPool::DefaultThreadCount() {
    // One core is the main loop's. Four workers at most: each rasterises a block of a large
    // picture at once, and more of them at a time raise the first start's peak memory more than
    // they shorten it (at 2560x1600: 8 workers peak at 525 MB, 4 at 430 MB, 1.3 s slower).
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::clamp(hardware > 1 ? hardware - 1 : 1u, 1u, 4u);
}

void ThreadPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        taskReady_.wait(lock, stop, [this] { return HasTask(); });
        // A stop wins over queued tasks, which are then dropped.
        if (stop.stop_requested()) return;
        auto& queue = normal_.empty() ? background_ : normal_;
        std::function<void()> task = std::move(queue.front());
        queue.pop_front();
        ++running_;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("worker task failed: {}", e.what());
        } catch (...) {
            Log::Error("worker task failed with an unknown exception");
        }
        task = nullptr;  // release what it holds before the pool counts it as done
        lock.lock();
        --running_;
        if (!HasTask() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
