/*
 * Each frame ToolSound asks its subclass whether a loop is wanted and which one, and passes both
 * to the shared LoopingSound with the prop's position. The subclasses differ in their test: what
 * lies near the tip, what the prop sits in, or whether a door is shut. Wanted is asked anew each
 * frame and keeps no state between calls.
 */
#include "game/props/effects/tool_sounds.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/open_control.h"
#include "game/props/effects/prop_state.h"

namespace game {

void ToolSound::Update() {
    // An index of -1 means no sound; SFXonHand starts with it until one is authored.
    loop_.Set(Wanted() && Sound() != -1, Sound(), GetNode().WorldPosition(), GetWorld());
}

// The loop is driven from Update, so it is stopped here rather than left to a later frame.
void ToolSound::OnDisable() {
    loop_.Stop(GetWorld());
}

void ToolSound::OnDestroy() {
    loop_.Stop(GetWorld());
}

glm::vec2 ToolSound::Tip() const {
    return glm::vec2(GetNode().WorldPosition()) + glm::vec2(0, 0.2f);
}

namespace {

// The colliders on `layer` within `radius` of `at`.
std::vector<engine::Collider2D*> Around(engine::World& world, glm::vec2 at, float radius,
                                        std::string_view layer) {
    engine::Physics2D& physics = world.Service<engine::Physics2D>();
    return physics.OverlapCircleAll(at, radius, physics.Layers.GetMask({layer}));
}

}  // namespace

// A head is known by its node's exact name, so the collider must sit on that very node.
bool ChuiSFX::Wanted() {
    if (!Held(GetNode())) return false;
    for (engine::Collider2D* hit : Around(GetWorld(), Tip(), Reach, content_names::BaseLayer))
        if (hit->GetNode().Name == content_names::HeadNode) return true;
    return false;
}

// Here the mouth is known by its BaseControl attributes, not by name; colliders without a
// BaseControl are passed over.
bool ToothBrushSFX::Wanted() {
    if (!Held(GetNode())) return false;
    for (engine::Collider2D* hit : Around(GetWorld(), Tip(), Reach, content_names::BaseLayer)) {
        const auto* base = hit->GetNode().GetComponent<BaseControl>();
        if (base && base->MyBaseAttributes.IsMouth) return true;
    }
    return false;
}

bool SFXonHand::Wanted() {
    const BaseControl* seat = SeatOf(GetNode());
    return seat && seat->MyBaseAttributes.IsHand();
}

// An oven with no door control stays silent.
bool OvenSFX::Wanted() {
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    const OpenControl* door = object ? object->GetMavuFunction<OpenControl>() : nullptr;
    return door && !door->Opening;
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<ChuiSFX>("ChuiSFX", [](auto&) {});
    engine::RegisterComponent<ToothBrushSFX>("ToothBrushSFX", [](auto&) {});
    engine::RegisterComponent<SFXonHand>(
        "SFXonHand", [](auto& type) { type.Field("SFXindex", &SFXonHand::SFXindex); });
    return engine::RegisterComponent<OvenSFX>("OvenSFX", [](auto&) {});
}();
}  // namespace

}  // namespace game
