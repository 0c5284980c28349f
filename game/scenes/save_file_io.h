#pragma once
// Reading and writing whole save files. A write never leaves a mix of old and new bytes: the
// new content goes to a temporary file beside the target, is flushed to the disk and then
// renamed over the target, so a crash at any moment leaves the old file or the new one.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/nrbf/result.h"

namespace game {

// Success, or an error naming the file and what went wrong.
using SaveStatus = engine::nrbf::Result<std::monostate>;

// The whole file; an error naming it when it is missing or cannot be read.
engine::nrbf::Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

// Replaces (or creates) the file with exactly `bytes`: a temporary file of this writer's own
// ("<path>.tmp.<pid>.<n>"), fsync,
// rename, fsync of the folder. On failure the file is unchanged and the temporary is gone.
SaveStatus WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// True when `path` names an existing regular file.
bool IsRegularFile(const std::string& path);

// Removes temporaries that writers killed mid-write left in `folder` (not this process's).
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace game
