#pragma once
// A few worker threads for work that must not stall the main loop (rasterising pictures while a
// scene loads). Game logic never runs here.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class ThreadPool {
public:
    enum class Priority {
        Normal,      // what someone is waiting for
        Background,  // runs only when no normal task is waiting (cache writes)
    };

    // Starts `threadCount` workers (at least one).
    explicit ThreadPool(unsigned threadCount = DefaultThreadCount());
    // Lets running tasks finish and drops the ones not started; their futures report a broken
    // promise.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Queues `task`. Tasks of one priority start in the order they were posted. A task that
    // throws is logged and does not stop its worker.
    void Post(std::function<void()> task, Priority priority = Priority::Normal);

    // Queues `function` and returns the future of its result (or of its exception).
    template <class Function>
    auto Submit(Function function, Priority priority = Priority::Normal)
        -> std::future<std::invoke_result_t<Function&>> {
        using Result = std::invoke_result_t<Function&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(function));
        std::future<Result> future = task->get_future();
        Post([task] { (*task)(); }, priority);
        return future;
    }

    // Blocks until no task is queued or running.
    void WaitIdle();

    // How many workers run tasks.
    unsigned ThreadCount() const { return unsigned(workers_.size()); }

    // One worker per hardware thread but one (the main loop keeps its own), between 1 and 8.
    static unsigned DefaultThreadCount();

private:
    void Work(std::stop_token stop);
    bool HasTask() const { return !normal_.empty() || !background_.empty(); }

    std::mutex mutex_;
    std::condition_variable_any taskReady_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> normal_;
    std::deque<std::function<void()>> background_;
    std::size_t running_ = 0;            // tasks being run by a worker now
    std::vector<std::jthread> workers_;  // last, so the workers stop before the queues go
};

}  // namespace engine
