#include "engine/render/picture_loader.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Request indices, biggest SVG file first: the costly pictures start early instead of holding up
// the end of a batch alone. File size is a rough but free measure of the work.
std::vector<std::size_t> BiggestFirst(std::span<const PictureRequest> requests) {
    std::vector<std::uintmax_t> sizes;
    for (const PictureRequest& request : requests) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(request.File, error);
        sizes.push_back(error ? 0 : size);
    }
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    return order;
}

}  // namespace

void PictureBatch::Wait() const {
    for (const auto& result : results_) result.wait();
    // A worker counts its picture done just after handing the result over: wait for the count
    // too, so IsDone() is true once Wait() returns.
    for (std::size_t done = done_.load(std::memory_order_acquire); done < results_.size();
         done = done_.load(std::memory_order_acquire)) {
        done_.wait(done, std::memory_order_acquire);
    }
}

PictureLoader::PictureLoader(PictureCache& cache, unsigned threadCount)
    : cache_(cache), pool_(threadCount) {}

std::vector<std::shared_future<PictureResult>> PictureLoader::LoadAll(
    std::span<const PictureRequest> requests) {
    std::vector<std::shared_future<PictureResult>> results(requests.size());
    for (std::size_t i : BiggestFirst(requests)) results[i] = Start(requests[i], nullptr);
    return results;
}

std::shared_ptr<const PictureBatch> PictureLoader::StartBatch(
    std::span<const PictureRequest> requests) {
    auto batch = std::make_shared<PictureBatch>();
    batch->results_.resize(requests.size());
    for (std::size_t i : BiggestFirst(requests)) batch->results_[i] = Start(requests[i], batch);
    return batch;
}

std::shared_future<PictureResult> PictureLoader::Start(const PictureRequest& request,
                                                       std::shared_ptr<PictureBatch> batch) {
    auto promise = std::make_shared<std::promise<PictureResult>>();
    std::shared_future<PictureResult> future = promise->get_future().share();
    pool_.Post([this, request, promise, batch = std::move(batch)] {
        PictureLoad load = cache_.LoadDeferringWrite(request.File, request.PixelsPerUnit,
                                                     request.Region, request.TileSide);
        if (load.PendingWrite)
            pool_.Post(std::move(load.PendingWrite), ThreadPool::Priority::Background);
        promise->set_value(std::move(load.Result));
        if (batch) {
            batch->done_.fetch_add(1, std::memory_order_release);
            batch->done_.notify_all();
        }
    });
    return future;
}

}  // namespace engine
