/*
 * Loads a skeleton, advances its animation and turns its pose into canvas triangles. Awake loads
 * only if nothing is ready yet; Update moves the player on, and Emit rebuilds the mesh from the
 * current bones. The slot mask is built in Load and read in Emit, so later edits to DrawnSlots or
 * HiddenSlots need another Load.
 */
#include "engine/ui/ui_skeleton_graphic.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

bool UiSkeletonGraphic::Load() {
    // Cleared first, so a failed load leaves no mask or mesh of the previous skeleton.
    drawnSlots_.clear();
    mesh_ = {};
    if (!player_.Load(SkeletonDataPath, StartingAnimation, StartingLoop, GetNode().Name))
        return false;
    if (!DrawnSlots.empty() || !HiddenSlots.empty()) {
        // Names in DrawnSlots start every slot hidden; HiddenSlots alone starts every slot shown.
        // Hidden names are marked last, so a slot in both lists stays hidden.
        drawnSlots_.assign(GetSkeleton()->Slots().size(), DrawnSlots.empty());
        MarkSlots(DrawnSlots, true);
        MarkSlots(HiddenSlots, false);
    }
    Pose();
    return true;
}

void UiSkeletonGraphic::MarkSlots(const std::vector<std::string>& names, bool drawn) {
    const SkeletonData& data = GetSkeleton()->Data();
    for (const std::string& name : names) {
        const int index = data.FindSlot(name);
        if (index < 0)
            Log::Error("{}: skeleton \"{}\" has no slot \"{}\" to show or hide", GetNode().Name,
                       SkeletonDataPath, name);
        else
            drawnSlots_[size_t(index)] = drawn;
    }
}

void UiSkeletonGraphic::Awake() {
    if (!Ready()) Load();
}

void UiSkeletonGraphic::Update() {
    player_.Advance(GetWorld().Time().DeltaTime * TimeScale);
}

float UiSkeletonGraphic::ShownPixelsPerUnit(const UiDrawContext& context) const {
    // Uneven scaling counts by its longer axis: lengths 2 and 0.5 at 100 canvas units per unit
    // give 200.
    const float stretch = std::max(glm::length(glm::vec2(context.Matrix[0])),
                                   glm::length(glm::vec2(context.Matrix[1])));
    return CanvasUnitsPerUnit * stretch;
}

void UiSkeletonGraphic::Emit(UiDrawContext& context) {
    Skeleton* skeleton = GetSkeleton();
    const glm::vec4 color = DrawColor();
    if (!skeleton || color.w <= 0) return;
    // Game code may have moved bones since Update: draw the pose as it is now.
    skeleton->UpdateWorldTransform();
    mesh_.Build(*skeleton, drawnSlots_);
    const float scale = CanvasUnitsPerUnit;
    emitter_.Emit(
        mesh_, GetWorld().Service<SpriteLibrary>(),
        [&](const SkeletonVertex& v) {
            return Vertex{v.Position * scale, v.Color * color, v.Uv};
        },
        [&](TextureId texture, const Vertex* vertices, size_t vertexCount, const int* indices,
            size_t indexCount) {
            context.AddTriangles(texture, vertices, vertexCount, indices, indexCount);
        },
        ShownPixelsPerUnit(context));
}

}  // namespace engine
