#pragma once
// Gives an interactive object its place in the room's draw order. What stands lower is nearer
// and drawn in front: an object's order follows from the height of its foot (or of its place on
// its base), one world unit being 1000 steps. Whatever an object carries is drawn directly after
// it, in a stack ordered back to front in steps of 2, and a base's cover after the things on it.
// A carried object and everything on it move to the "Selection" layer above the room. The order
// is recomputed on pick-up, drop, attach and restore, never per frame.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;

// The renderer's sorting layers, back to front: Background 0, Objects 1, Selection 2.
using SortingLayers = engine::SortingLayer;

class LayerControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // The layer of the object when it is not carried.
    SortingLayers DefaultObjectLayer = SortingLayers::Objects;
    // The draw order is fixed by authoring: nothing here changes layers or orders (the object
    // still gets an OrderValue for picking).
    bool DONTINIT = false;

    // --- run time --------------------------------------------------------------------------
    SortingLayers CurrentObjectLayer = SortingLayers::Objects;
    // The order last applied: the object's base order in its stack. Read by the picker.
    int OrderValue = 0;
    // Every sprite renderer and particle emitter under the object's node (its own node's twice),
    // collected at start, with each one's authored order (which keeps a face above a body, a lid
    // above a pot).
    std::vector<engine::Handle<engine::SpriteRenderer>> AllRenderers;
    std::vector<engine::Handle<engine::ParticleEmitter>> AllParticleSystems;
    std::vector<int> DefaultValues;
    std::vector<int> ParticleDefaultValues;
    // A character's skeleton, on the object's node or else the first under it, with its
    // authored order; ordered with the sprites, so a character is drawn in its place in the
    // stack from the frame it lands.
    engine::Handle<engine::SkeletonRenderer> Skeleton;
    int SkeletonDefaultValue = 0;

    // Collects the renderers and puts the object in its place in the order.
    void Start() override;

    // true: raise the object and what it carries to the "Selection" layer with their orders
    // kept; false: recompute the normal order of the whole stack the object belongs to, unless
    // a finger holds the top of that stack: then the whole stack is raised.
    void ResetLayer(bool selection);
    // Applies one layer and order to the object's own renderers and covers.
    void SetLayer(SortingLayers layer, int order);
    // -trunc(h * 1000) for the height h of the object's foot, or of its place on its base.
    int CalculateBaseLayerOrder();
    // The height order of `l`, or of its carrier when it sits on a base that inherits the layer
    // (followed up the chain).
    int GetBaseLayer(LayerControl& l);
    // The top of the stack `l` stands in: the carrier that sits on nothing.
    LayerControl* GetParent(LayerControl& l);
    // The stack from `baseLayer` down, back to front; null entries are the gaps where covers go.
    std::vector<LayerControl*> SortAllLayers(LayerControl& baseLayer);

    // On touch: ResetLayer(true).
    void TouchCallback(const glm::vec3& pos) { ResetLayer(true); }
    // After a drop or a restored attachment: ResetLayer(false).
    void DetouchCallback() { ResetLayer(false); }
    // All sprite renderers take the same order from now on.
    void ResetDefaultValues();

private:
    void CollectRenderers();
    // The object's finder and bases, looked up once the object is known.
    FindControl* Finder();
    const std::vector<engine::Handle<BaseControl>>& Bases();
    void LookUpCompanions();
    // A finger holds the object (its SelectionControl is Selected).
    bool Carried() const;
    void AppendStack(LayerControl& layer, std::vector<LayerControl*>& list, int depth);
    void RaiseStack(int depth);

    bool lookedUp_ = false;
    engine::Handle<FindControl> finder_;
    std::vector<engine::Handle<BaseControl>> bases_;
};

}  // namespace game
