#pragma once
// Small skeletons for the tests, written inline in our JSON format.
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/skeleton/skeleton_json.h"

namespace engine::test {

// Reads `json` as a skeleton asset; a fault fails the test that asked for it.
inline std::shared_ptr<const SkeletonData> ReadTestSkeleton(std::string_view json) {
    SkeletonLoadResult result = ReadSkeletonJson(json, "test.json");
    if (!result.Data) throw std::runtime_error(result.Error);
    return result.Data;
}

}  // namespace engine::test
