#pragma once
// The renderer's sorting layers, drawn back to front.
#include <string_view>

namespace engine {

enum class SortingLayer : int { Background = 0, Objects = 1, Selection = 2 };

// "Background", "Objects" or "Selection".
const char* SortingLayerName(SortingLayer layer);
// The layer with this name; Objects (with found = false) for an unknown name.
SortingLayer SortingLayerFromName(std::string_view name, bool* found = nullptr);

}  // namespace engine
