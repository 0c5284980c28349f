#include "engine/render/picture_loader.h"

namespace engine {

void PictureBatch::Wait() const {
    for (const auto& result : results_) result.wait();
}

PictureLoader::PictureLoader(PictureCache& cache, unsigned threadCount)
    : cache_(cache), pool_(threadCount) {}

std::vector<std::shared_future<PictureResult>> PictureLoader::LoadAll(
    std::span<const PictureRequest> requests) {
    std::vector<std::shared_future<PictureResult>> results;
    results.reserve(requests.size());
    for (const PictureRequest& request : requests) results.push_back(Start(request, nullptr));
    return results;
}

std::shared_ptr<const PictureBatch> PictureLoader::StartBatch(
    std::span<const PictureRequest> requests) {
    auto batch = std::make_shared<PictureBatch>();
    batch->results_.reserve(requests.size());
    for (const PictureRequest& request : requests) batch->results_.push_back(Start(request, batch));
    return batch;
}

std::shared_future<PictureResult> PictureLoader::Start(const PictureRequest& request,
                                                       std::shared_ptr<PictureBatch> batch) {
    auto promise = std::make_shared<std::promise<PictureResult>>();
    std::shared_future<PictureResult> future = promise->get_future().share();
    pool_.Post([this, request, promise, batch = std::move(batch)] {
        PictureLoad load = cache_.LoadDeferringWrite(request.File, request.PixelsPerUnit);
        if (load.PendingWrite)
            pool_.Post(std::move(load.PendingWrite), ThreadPool::Priority::Background);
        promise->set_value(std::move(load.Result));
        if (batch) batch->done_.fetch_add(1, std::memory_order_release);
    });
    return future;
}

}  // namespace engine
