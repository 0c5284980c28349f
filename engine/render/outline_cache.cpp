/*
 * Keeps one traced outline per sprite path and pixel size behind a mutex and shares it by pointer,
 * so an outline already handed out survives Clear.
 */
#include "engine/render/outline_cache.h"

#include <fmt/format.h>

namespace engine {

std::shared_ptr<const Outline> OutlineCache::Get(std::string_view spritePath,
                                                 const Picture& picture) {
    // The size is in the key because another rasterisation of the same sprite is traced anew.
    std::string key = fmt::format("{}|{}x{}", spritePath, picture.Width, picture.Height);
    {
        std::lock_guard lock(mutex_);
        if (auto found = outlines_.find(key); found != outlines_.end()) return found->second;
    }
    // Traced outside the lock; if two threads race, the first one stored wins.
    auto outline = std::make_shared<const Outline>(TraceOutline(picture, options_));
    std::lock_guard lock(mutex_);
    return outlines_.try_emplace(std::move(key), std::move(outline)).first->second;
}

void OutlineCache::Clear() {
    std::lock_guard lock(mutex_);
    outlines_.clear();
}

std::size_t OutlineCache::Size() const {
    std::lock_guard lock(mutex_);
    return outlines_.size();
}

}  // namespace engine
