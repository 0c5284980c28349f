/*
 * Runs batches of pictures through a PictureLoader over a PictureCache and compares the results
 * with rasterising the same files directly. Results are matched to requests by position, so order
 * counts as well as content. Cache file counts are read after WaitIdle, because files may still be
 * in writing when the last picture arrives. The fixture mixes good SVGs with a broken and a
 * missing one, so errors travel the same path.
 */
#include "engine/render/picture_loader.h"

#include "engine/render/picture_rasterizer.h"
#include "picture_test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::CacheFiles;
using testing::TempDir;
using testing::WriteFile;

class PictureLoaderTest : public ::testing::Test {
protected:
    // Twelve props of different sizes, then a broken SVG and a missing one.
    void SetUp() override {
        // Sizes run from 60 x 50 units for the first to 225 x 160 for the last, so a result in the
        // wrong place has the wrong pixel count.
        for (int i = 0; i < 12; ++i) {
            const auto file = dir_ / ("prop" + std::to_string(i) + ".svg");
            WriteFile(file, testing::PropSvg(i * 20, 60 + 15 * i, 50 + 10 * i));
            requests_.push_back({file, 720 / 10.8f});
        }
        WriteFile(dir_ / "broken.svg", "<svg");
        requests_.push_back({dir_ / "broken.svg", 720 / 10.8f});
        requests_.push_back({dir_ / "missing.svg", 720 / 10.8f});
    }

    void ExpectResultsMatchRasterising(const std::vector<const PictureResult*>& results) {
        // A wrong count ends only this helper, before an index could run past requests_.
        ASSERT_EQ(results.size(), requests_.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            SCOPED_TRACE(requests_[i].File);
            const PictureResult direct =
                SvgRasterizer::RasterizeFile(requests_[i].File, requests_[i].PixelsPerUnit);
            EXPECT_EQ(results[i]->Ok(), direct.Ok());
            if (!direct.Ok()) {
                EXPECT_NE(results[i]->Error.find(requests_[i].File.string()), std::string::npos);
                continue;
            }
            EXPECT_TRUE(results[i]->Value->Pixels == direct.Value->Pixels);
        }
    }

    TempDir dir_;
    std::vector<PictureRequest> requests_;
};

TEST_F(PictureLoaderTest, LoadAllGivesEveryPictureOrItsError) {
    PictureCache cache(dir_ / "cache");
    PictureLoader loader(cache, 4);
    const auto futures = loader.LoadAll(requests_);
    std::vector<const PictureResult*> results;
    // get() waits for the picture. Only its address is kept, so futures must outlive results.
    for (const auto& future : futures) results.push_back(&future.get());
    ExpectResultsMatchRasterising(results);

    // The cache files are written in the background once the pictures are in.
    loader.WaitIdle();
    // Twelve of the fourteen requests: the broken and the missing SVG leave no file.
    EXPECT_EQ(CacheFiles(dir_ / "cache").size(), 12u);
    EXPECT_EQ(cache.Stats().DiskWrites, 12);
}

TEST_F(PictureLoaderTest, ABatchCountsWhatIsDoneAndFillsFromTheCacheOnTheNextStart) {
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "cold" : "warm");
        PictureCache cache(dir_ / "cache");
        PictureLoader loader(cache, 3);
        const auto batch = loader.StartBatch(requests_);
        EXPECT_EQ(batch->Size(), requests_.size());
        batch->Wait();
        EXPECT_TRUE(batch->IsDone());
        EXPECT_EQ(batch->DoneCount(), requests_.size());
        std::vector<const PictureResult*> results;
        for (std::size_t i = 0; i < batch->Size(); ++i) results.push_back(&batch->Result(i));
        ExpectResultsMatchRasterising(results);
        loader.WaitIdle();
        // Cold, that is the twelve good ones plus the broken one; the missing file does not count,
        // as there is nothing to rasterise.
        EXPECT_EQ(cache.Stats().Rasterised, start == 0 ? 13 : 1);  // the broken one every time
        EXPECT_EQ(cache.Stats().DiskLoads, start == 0 ? 0 : 12);
    }
}

TEST_F(PictureLoaderTest, OnePictureAskedForManyTimesAtOnceIsRasterisedOnce) {
    PictureCache cache(dir_ / "cache");
    PictureLoader loader(cache, 8);
    const std::vector<PictureRequest> same(16, requests_[0]);
    const auto futures = loader.LoadAll(same);
    for (const auto& future : futures) EXPECT_EQ(future.get().Value, futures[0].get().Value);
    loader.WaitIdle();
    EXPECT_EQ(cache.Stats().Rasterised, 1);
    // One rasterising plus 15 memory hits accounts for all 16 requests.
    EXPECT_EQ(cache.Stats().MemoryHits, 15);
    EXPECT_EQ(cache.Stats().DiskWrites, 1);
}

}  // namespace
}  // namespace engine
