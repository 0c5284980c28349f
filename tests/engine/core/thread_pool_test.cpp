/*
 * Checks how the pool hands back results and exceptions, which tasks it picks first, what WaitIdle
 * waits for, and that a throwing task does not end its worker.
 */
#include "engine/core/thread_pool.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(ThreadPool, SubmitGivesResultsAndExceptions) {
    ThreadPool pool(3);
    auto answer = pool.Submit([] { return 42; });
    auto failure = pool.Submit([]() -> int { throw std::runtime_error("no cup"); });
    EXPECT_EQ(answer.get(), 42);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

TEST(ThreadPool, NormalTasksGoBeforeBackgroundOnes) {
    ThreadPool pool(1);
    std::promise<void> gate;
    std::vector<std::string> order;  // only the one worker touches it
    // Holds the single worker until the other four tasks are queued. Without it "write 1" could
    // run before a load is posted, and the order would depend on timing.
    pool.Post([&, opened = gate.get_future().share()] { opened.wait(); });
    pool.Post([&] { order.push_back("write 1"); }, ThreadPool::Priority::Background);
    pool.Post([&] { order.push_back("load 1"); });
    pool.Post([&] { order.push_back("write 2"); }, ThreadPool::Priority::Background);
    pool.Post([&] { order.push_back("load 2"); });
    gate.set_value();
    pool.WaitIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"load 1", "load 2", "write 1", "write 2"}));
}

TEST(ThreadPool, WaitIdleCoversTasksPostedByTasks) {
    ThreadPool pool(2);
    std::atomic<int> done = 0;
    for (int i = 0; i < 10; ++i) {
        pool.Post([&] {
            pool.Post([&] { ++done; }, ThreadPool::Priority::Background);
            ++done;
        });
    }
    pool.WaitIdle();
    // Ten outer tasks and the ten they post make 20.
    EXPECT_EQ(done, 20);
}

TEST(ThreadPool, AThrowingTaskIsLoggedAndTheWorkerGoesOn) {
    ThreadPool pool(1);
    LogCapture log;
    pool.Post([] { throw std::runtime_error("spilt milk"); });
    // With one worker, this result arrives after the throwing task has finished, so its error is
    // already logged when checked.
    EXPECT_EQ(pool.Submit([] { return 7; }).get(), 7);
    EXPECT_TRUE(log.Contains("worker task failed: spilt milk", LogLevel::Error));
}

}  // namespace
}  // namespace engine
