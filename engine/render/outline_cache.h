#pragma once
// Outlines by sprite, so a prop that swaps between its looks traces each look once.
#include "engine/render/outline.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class OutlineCache {
public:
    // Traces every outline with `options`.
    explicit OutlineCache(OutlineOptions options = {}) : options_(options) {}

    // The outline of `picture`, which is the sprite at `spritePath`; traced on the first request
    // for that path and pixel size, then shared. Thread-safe.
    std::shared_ptr<const Outline> Get(std::string_view spritePath, const Picture& picture);

    // Forgets every outline (after the window changed size, say).
    void Clear();

    // How many outlines are kept.
    std::size_t Size() const;

private:
    OutlineOptions options_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const Outline>> outlines_;
};

}  // namespace engine
