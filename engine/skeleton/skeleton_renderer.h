#pragma once
// Draws a skeleton at its node: owns one posable instance of a skeleton asset and the animation
// state that plays on it, advances and applies them every frame, and builds the mesh that it
// draws with the attachments' pictures. Characters, the title picture and animated props use it.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/render_world.h"
#include "engine/skeleton/skeleton_mesh.h"
#include "engine/skeleton/skeleton_mesh_emitter.h"
#include "engine/skeleton/skeleton_player.h"

namespace engine {

class SkeletonRenderer : public Renderer2D {
public:
    // Content path of the skeleton asset, e.g. "characters/human.json"; read when the renderer
    // wakes (or by Load).
    std::string SkeletonDataPath;
    // Animation looped on track 0 from the start; empty plays nothing.
    std::string StartingAnimation;
    bool StartingLoop = true;
    // Animation seconds per game second for every track.
    float TimeScale = 1.0f;
    // Tints the whole skeleton.
    glm::vec4 Color{1.0f};

    // Loads the asset of SkeletonDataPath (once per path for the whole game) and makes a fresh
    // skeleton and state from it. A path that does not load is logged with its file and what is
    // wrong, and leaves the renderer drawing nothing. Returns whether it is ready.
    bool Load();
    // True when a skeleton is loaded.
    bool Ready() const { return player_.Ready(); }

    // The posed skeleton and its animation state; null until loaded. Game code may change bones,
    // slots and tracks at any time: the drawing shows the changes of the same frame.
    Skeleton* GetSkeleton() const { return player_.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return player_.GetAnimationState(); }

    // A point of the skeleton's space in the world, through the node's transform.
    glm::vec3 SkeletonToWorld(glm::vec2 point) const;
    // The world position of a bone as of the last world-transform update.
    glm::vec3 BoneWorldPosition(const Bone& bone) const;
    // Recomputes the bones' world transforms from their local poses now (game code that reads
    // world positions right after changing bones).
    void UpdateWorldTransform();

    // The mesh as it will be drawn (rebuilt when the pose changed).
    const SkeletonMesh& Mesh() const;

    void Awake() override;
    // Advances the state by the frame time × TimeScale and poses the skeleton with it.
    void Update() override;

    bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
    void Emit(const DrawContext& context) const override;

private:
    SkeletonPlayer player_;
    mutable SkeletonMesh mesh_;
    mutable long long meshFrame_ = -1;  // frame the mesh was built in
    mutable SkeletonMeshEmitter emitter_;
};

}  // namespace engine
