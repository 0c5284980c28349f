/*
 * Turns heights into draw orders for a whole stack of carried objects at once. A reset climbs to
 * the top of the stack, flattens it into a back-to-front list and gives each entry a height order
 * plus twice its index; a pick-up walks down the stack instead and changes the layer while the
 * orders stay. Both end in SetLayer, which adds the authored offsets, so those have to be
 * collected before the first order is applied.
 */
#include "game/interaction/layer_control.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/node.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/find_control.h"
#include "game/interaction/height_compare.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/selection_control.h"

namespace game {
namespace {

constexpr float OrderStepsPerUnit = 1000;

// The minus sign makes lower things draw later: a foot at 1.5 gives -1500, one at -0.25 gives 250.
// The lower clamp stops at INT_MIN + 1 because negating INT_MIN would overflow an int.
int HeightOrder(float height) {
    const double steps = std::trunc(double(height * OrderStepsPerUnit));
    return -int(std::clamp(steps, double(INT_MIN + 1), double(INT_MAX)));
}

}  // namespace

void LayerControl::Start() {
    CollectRenderers();
    LookUpCompanions();
    // With DONTINIT, ResetLayer returns at once and the assignment after it is what gives the
    // picker a value. Where IsSun holds and DONTINIT is off, the renderers keep their authored
    // layer and order here.
    if (!IsSun(GetNode()) || DONTINIT) {
        ResetLayer(false);
        OrderValue = CalculateBaseLayerOrder();
    } else {
        OrderValue = GetBaseLayer(*this);
    }
}

// Each list of renderers runs parallel to its list of orders, index for index. The orders are read
// as they stand, so running this again after SetLayer would take applied orders for authored ones
// and add the height twice.
void LayerControl::CollectRenderers() {
    const game::MavuObject* object = MavuObject.Get();
    const engine::Node& root = object ? object->GetNode() : GetNode();
    AllRenderers.clear();
    DefaultValues.clear();
    for (engine::SpriteRenderer* r : GetComponentAndChildren<engine::SpriteRenderer>(root)) {
        AllRenderers.emplace_back(r);
        DefaultValues.push_back(r->OrderInLayer);
    }
    AllParticleSystems.clear();
    ParticleDefaultValues.clear();
    for (engine::ParticleEmitter* p : GetComponentAndChildren<engine::ParticleEmitter>(root)) {
        AllParticleSystems.emplace_back(p);
        ParticleDefaultValues.push_back(p->OrderInLayer);
    }
    std::vector<engine::SkeletonRenderer*> skeletons;
    GetNode().GetComponentsInChildren(skeletons);
    Skeleton = skeletons.empty() ? nullptr : skeletons.front();
    SkeletonDefaultValue = skeletons.empty() ? 0 : skeletons.front()->OrderInLayer;
}

// The flag is set only once the object is known, so a call that comes too early is repeated later.
// Another object's sort can reach this one through Bases() before its own Start, and the lookup on
// demand covers that case.
void LayerControl::LookUpCompanions() {
    const game::MavuObject* object = MavuObject.Get();
    if (lookedUp_ || !object) return;
    lookedUp_ = true;
    finder_ = object->GetMavuFunction<FindControl>();
    for (BaseControl* base : object->GetMavuFunctions<BaseControl>()) bases_.emplace_back(base);
}

FindControl* LayerControl::Finder() {
    LookUpCompanions();
    return finder_.Get();
}

const std::vector<engine::Handle<BaseControl>>& LayerControl::Bases() {
    LookUpCompanions();
    return bases_;
}

bool LayerControl::Carried() const {
    const game::MavuObject* object = MavuObject.Get();
    const SelectionControl* selection =
        object ? object->GetMavuFunction<SelectionControl>() : nullptr;
    return selection && selection->Selected;
}

// Without a base, or with a base that holds no record for this object, the foot's own height
// stands. A place at -1.25 gives 1250 even while the object is still on its way there.
int LayerControl::CalculateBaseLayerOrder() {
    const game::MavuObject* object = MavuObject.Get();
    float height = (object ? object->BottomNode() : GetNode()).WorldPosition().y;
    if (const FindControl* find = Finder()) {
        // On a base the place there counts, which stays put while the object travels to it.
        if (const BaseControl* base = find->CurrentAttachment.Get()) {
            if (const AttachData* record = base->FindAttachData(*find))
                height = base->GetTargetPos(*find, *record).y;
        }
    }
    return HeightOrder(height);
}

int LayerControl::GetBaseLayer(LayerControl& l) {
    LayerControl* current = &l;
    if (const game::MavuObject* object = l.MavuObject.Get()) {
        // The climb ends at the first base that does not inherit the layer, or the first carrier
        // without a LayerControl. A cup on an inheriting tray, itself on a table that does not
        // inherit, takes the tray's height.
        ForEachCarrier(*object, [&](const CarrierLink& link) {
            LayerControl* carrier = link.Carrier->GetMavuFunction<LayerControl>();
            if (!link.Base->MyBaseAttributes.InheirtLayer || !carrier) return false;
            current = carrier;
            return true;
        });
    }
    return current->CalculateBaseLayerOrder();
}

LayerControl* LayerControl::GetParent(LayerControl& l) {
    LayerControl* current = &l;
    if (const game::MavuObject* object = l.MavuObject.Get()) {
        ForEachCarrier(*object, [&](const CarrierLink& link) {
            LayerControl* carrier = link.Carrier->GetMavuFunction<LayerControl>();
            if (carrier) current = carrier;
            return carrier != nullptr;
        });
    }
    return current;
}

std::vector<LayerControl*> LayerControl::SortAllLayers(LayerControl& baseLayer) {
    std::vector<LayerControl*> list;
    AppendStack(baseLayer, list, 0);
    return list;
}

void LayerControl::AppendStack(LayerControl& layer, std::vector<LayerControl*>& list, int depth) {
    list.push_back(&layer);
    // The depth limit ends the recursion even if attachments form a ring.
    if (depth >= MaxCarrierDepth) return;
    // Higher bases first, and on each base higher objects first: they are drawn behind.
    std::vector<std::pair<float, BaseControl*>> bases;
    for (const engine::Handle<BaseControl>& handle : layer.Bases()) {
        if (BaseControl* base = handle.Get())
            bases.emplace_back(base->GetNode().WorldPosition().y, base);
    }
    std::stable_sort(bases.begin(), bases.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const HeightCompare height;
    std::vector<std::pair<float, LayerControl*>> riders;
    for (const auto& [y, base] : bases) {
        riders.clear();
        for (const auto& [finder, data] : base->Attachments) {
            const FindControl* find = finder.Get();
            const game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
            if (LayerControl* rider = object ? object->GetMavuFunction<LayerControl>() : nullptr)
                riders.emplace_back(height.Key(*rider), rider);
        }
        std::stable_sort(riders.begin(), riders.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [key, rider] : riders) AppendStack(*rider, list, depth + 1);
        if (base->MyBaseAttributes.HaveCover) {
            // The size before the gap is pushed is the gap's index, so this is the same 2 * i that
            // ResetLayer uses. A top object with two riders that carry nothing fills places 0 to
            // 2, and its cover gets 6.
            base->LayerCache = int32_t(2 * list.size());
            list.push_back(nullptr);  // the cover's place
        }
    }
}

void LayerControl::ResetLayer(bool selection) {
    if (DONTINIT) return;
    if (selection) {
        RaiseStack(0);
        return;
    }
    LayerControl* top = GetParent(*this);
    if (top->Carried()) {
        // Something put onto a stack that a finger holds is raised with the rest of it.
        top->RaiseStack(0);
        return;
    }
    // Sorting comes before the SetLayer calls because it refreshes the LayerCache values they use
    // for covers. With a top at height -1.5 and two riders that inherit its layer, the orders
    // become 1500, 1502 and 1504.
    const std::vector<LayerControl*> list = SortAllLayers(*top);
    for (size_t i = 0; i < list.size(); ++i) {
        // An object listed twice ends with the values of its last entry.
        if (LayerControl* entry = list[i])
            entry->SetLayer(entry->DefaultObjectLayer, GetBaseLayer(*entry) + int(2 * i));
    }
}

// Each object keeps its own OrderValue, so the order within the stack carries over to the
// Selection layer. A DONTINIT object ends the walk, and what it carries is not reached through it.
void LayerControl::RaiseStack(int depth) {
    if (DONTINIT) return;
    SetLayer(SortingLayers::Selection, OrderValue);
    if (depth >= MaxCarrierDepth) return;
    for (const engine::Handle<BaseControl>& handle : Bases()) {
        const BaseControl* base = handle.Get();
        if (!base) continue;
        for (const auto& [finder, data] : base->Attachments) {
            const FindControl* find = finder.Get();
            const game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
            if (LayerControl* rider = object ? object->GetMavuFunction<LayerControl>() : nullptr)
                rider->RaiseStack(depth + 1);
        }
    }
}

void LayerControl::SetLayer(SortingLayers layer, int order) {
    if (DONTINIT) return;
    for (size_t i = 0; i < AllRenderers.size(); ++i) {
        if (engine::SpriteRenderer* r = AllRenderers[i].Get()) {
            r->SortingLayer = layer;
            // Adding to the authored order, not the current one, keeps repeated calls from piling
            // up.
            r->OrderInLayer = order + DefaultValues[i];
        }
    }
    for (size_t i = 0; i < AllParticleSystems.size(); ++i) {
        if (engine::ParticleEmitter* p = AllParticleSystems[i].Get()) {
            p->SortingLayer = layer;
            p->OrderInLayer = order + ParticleDefaultValues[i];
        }
    }
    if (engine::SkeletonRenderer* skeleton = Skeleton.Get()) {
        skeleton->SortingLayer = layer;
        skeleton->OrderInLayer = order + SkeletonDefaultValue;
    }
    CurrentObjectLayer = layer;
    OrderValue = order;
    for (const engine::Handle<BaseControl>& handle : Bases()) {
        const BaseControl* base = handle.Get();
        if (!base || !base->MyBaseAttributes.HaveCover) continue;
        // This needs the OrderValue set just above, and comes after the renderers so that a cover
        // also listed in AllRenderers ends with this order. LayerCache 6 on an order of 1500 puts
        // Cover and Cover2 at 1506 and Covers at 1507.
        const int coverOrder = base->LayerCache + OrderValue;
        if (engine::SpriteRenderer* cover = base->Cover.Get()) cover->OrderInLayer = coverOrder;
        if (engine::Renderer2D* cover2 = base->Cover2.Get()) cover2->OrderInLayer = coverOrder;
        for (const auto& handleCover : base->Covers) {
            if (engine::SpriteRenderer* cover = handleCover.Get())
                cover->OrderInLayer = coverOrder + 1;
        }
    }
}

void LayerControl::ResetDefaultValues() {
    // Only the sprites lose their offsets, and the change shows at the next SetLayer; particles
    // and the skeleton keep theirs.
    std::fill(DefaultValues.begin(), DefaultValues.end(), 0);
}

namespace {
const bool registered = engine::RegisterComponent<LayerControl>("LayerControl", [](auto& type) {
    type.Field("DefaultObjectLayer", &LayerControl::DefaultObjectLayer)
        .Field("DONTINIT", &LayerControl::DONTINIT);
});
}  // namespace

}  // namespace game
