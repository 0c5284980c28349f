#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> Data;  // null when the file could not be used
    std::string Error;                         // on failure: "<file>: <JSON path>: <what is wrong>"
};

// Reads a skeleton asset in our JSON format (FORMAT.md beside this file). On failure the result
// has no data and the error, which is also logged; the caller shows nothing for it.
SkeletonLoadResult LoadSkeletonFile(const std::filesystem::path& file);

// The same from text; `fileName` names the asset in messages and becomes SkeletonData::Name.
SkeletonLoadResult ReadSkeletonJson(std::string_view text, std::string_view fileName);

}  // namespace engine
