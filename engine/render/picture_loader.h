#pragma once
// Loads pictures on worker threads while the main loop keeps running: a scene's pictures are
// started together and the loading screen polls a done flag.
#include "engine/core/thread_pool.h"
#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct PictureRequest {
    std::filesystem::path File;  // the SVG
    float PixelsPerUnit = ReferencePixelsPerUnit;
    PictureRegion Region{};  // a tile of the picture; the whole picture by default
    int TileSide = 0;        // the side of the tile grid Region belongs to; 0 for none
};

// Pictures loading together; results fill in as the workers finish them.
class PictureBatch {
public:
    // True once every picture has loaded or failed. Never blocks.
    bool IsDone() const { return DoneCount() == Size(); }
    // How many pictures have loaded or failed (for a loading bar).
    std::size_t DoneCount() const { return done_.load(std::memory_order_acquire); }
    // How many pictures the batch holds.
    std::size_t Size() const { return results_.size(); }
    // Blocks until every picture has loaded or failed.
    void Wait() const;
    // The result for request `index`, waiting for it when it is not in yet.
    const PictureResult& Result(std::size_t index) const { return results_[index].get(); }

private:
    friend class PictureLoader;
    std::vector<std::shared_future<PictureResult>> results_;
    std::atomic<std::size_t> done_ = 0;
};

class PictureLoader {
public:
    // Loads through `cache`, which must outlive this loader, on `threadCount` workers. Destroying
    // the loader drops loads not yet started: their futures report a broken promise.
    explicit PictureLoader(PictureCache& cache,
                           unsigned threadCount = ThreadPool::DefaultThreadCount());

    // Starts loading every request, biggest file first; the futures, in request order, become
    // ready one by one.
    // Cache files are written afterwards, at background priority, so they never hold up a load.
    std::vector<std::shared_future<PictureResult>> LoadAll(
        std::span<const PictureRequest> requests);

    // Starts loading one request; its future becomes ready when a worker has loaded it.
    std::shared_future<PictureResult> Load(const PictureRequest& request) {
        return Start(request, nullptr);
    }

    // Starts loading every request as one batch, which the caller polls.
    std::shared_ptr<const PictureBatch> StartBatch(std::span<const PictureRequest> requests);

    // Blocks until every load and cache write started so far has finished.
    void WaitIdle() { pool_.WaitIdle(); }

    // How many workers load pictures.
    unsigned ThreadCount() const { return pool_.ThreadCount(); }

private:
    std::shared_future<PictureResult> Start(const PictureRequest& request,
                                            std::shared_ptr<PictureBatch> batch);

    PictureCache& cache_;
    ThreadPool pool_;
};

}  // namespace engine
