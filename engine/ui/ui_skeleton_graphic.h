#pragma once
// A skeleton drawn on a canvas: owns one posable instance of a skeleton asset and the animation
// state that plays on it, advances them every frame and draws the attachments in the canvas's
// order. The skeleton's origin sits at the rect's pivot, one skeleton unit being
// CanvasUnitsPerUnit canvas units, so the node's position, rotation and scale carry it; canvas
// groups above fade it. Its pictures are rasterised for the size it is shown at, so a character
// drawn large in the editor stays sharp. The title picture and the navigation bar's opening use it.
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/skeleton/skeleton_mesh.h"
#include "engine/skeleton/skeleton_mesh_emitter.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiSkeletonGraphic : public UiGraphic {
public:
    // Content path of the skeleton asset, e.g. "title/title.json"; read when it wakes (or by
    // Load).
    std::string SkeletonDataPath;
    // Played on track 0 from the start; empty plays nothing.
    std::string StartingAnimation;
    bool StartingLoop = true;
    // Animation seconds per game second for every track.
    float TimeScale = 1.0f;
    // Canvas units per skeleton unit (skeleton units are world units: 100 matches sprites).
    float CanvasUnitsPerUnit = ReferencePixelsPerUnit;
    // Names of the only slots drawn (empty: every slot), and of slots never drawn. Two graphics
    // of one asset can so show different layers of it, each posed by its own animations.
    std::vector<std::string> DrawnSlots;
    std::vector<std::string> HiddenSlots;

    // Loads the asset of SkeletonDataPath and makes a fresh skeleton and state from it. A path
    // that does not load, or a drawn or hidden slot the asset lacks, is logged with what is wrong;
    // the graphic then draws nothing (or leaves the missing slot out). Returns whether it is ready.
    bool Load();
    bool Ready() const { return player_.Ready(); }
    // The posed skeleton and its state; null until loaded. Changes show in the same frame.
    Skeleton* GetSkeleton() const { return player_.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return player_.GetAnimationState(); }

    // Poses the skeleton from its tracks now, without advancing them: an animation just set is
    // drawn from its first pose in the same frame rather than the frame after.
    void Pose() { player_.Pose(); }

    // The mesh as last drawn, in skeleton units.
    const SkeletonMesh& Mesh() const { return mesh_; }

    void Awake() override;
    // Advances the state by the frame time × TimeScale and poses the skeleton with it.
    void Update() override;
    void Emit(UiDrawContext& context) override;

private:
    void MarkSlots(const std::vector<std::string>& names, bool drawn);
    // Window pixels per skeleton unit where the context draws it.
    float ShownPixelsPerUnit(const UiDrawContext& context) const;

    SkeletonPlayer player_;
    std::vector<bool> drawnSlots_;  // by slot index; empty = all
    SkeletonMesh mesh_;
    SkeletonMeshEmitter emitter_;
};

}  // namespace engine
