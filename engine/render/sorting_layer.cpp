/*
 * Translates sorting layers to names and back, with Objects as the fallback both ways. A new layer
 * has to be added to both functions.
 */
#include "engine/render/sorting_layer.h"

namespace engine {

const char* SortingLayerName(SortingLayer layer) {
    switch (layer) {
        case SortingLayer::Background:
            return "Background";
        case SortingLayer::Objects:
            return "Objects";
        case SortingLayer::Selection:
            return "Selection";
    }
    // Reached only by a value outside the named layers.
    return "Objects";
}

SortingLayer SortingLayerFromName(std::string_view name, bool* found) {
    // Set first and withdrawn if no name matches; callers may pass null.
    if (found) *found = true;
    if (name == "Background") return SortingLayer::Background;
    if (name == "Objects") return SortingLayer::Objects;
    if (name == "Selection") return SortingLayer::Selection;
    if (found) *found = false;
    return SortingLayer::Objects;
}

}  // namespace engine
