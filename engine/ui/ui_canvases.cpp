/*
 * Keeps a list of canvases that is sorted when asked for in drawing order and walked to lay them
 * out.
 */
#include "engine/ui/ui_canvases.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

void UiCanvases::Add(Canvas& canvas) {
    // Adding a canvas twice has no effect, so it is not laid out or listed twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiCanvases::Remove(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// Sorts on each call, so a changed SortOrder needs no notice. The result is the live list: adding
// or removing canvases while looping over it would upset the loop.
const std::vector<Canvas*>& UiCanvases::InDrawOrder() {
    // Instance ids grow with creation, so they break sort-order ties by age.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder != b->SortOrder) return a->SortOrder < b->SortOrder;
        return a->InstanceId() < b->InstanceId();
    });
    return canvases_;
}

void UiCanvases::Layout(glm::ivec2 screen) {
    for (Canvas* canvas : canvases_) canvas->Layout(screen);
}

}  // namespace engine
