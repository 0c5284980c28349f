/*
 * Turns over seed spots under the spade's tip. Start launches Digger, an endless sequence that
 * collects the colliders in a small circle on the "Selection" layer, calls OnClick on the seed
 * spots among them with a pause after each, and then looks again on the next frame.
 */
#include "game/props/garden/seed_tool.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/core/mavu_object.h"
#include "game/props/garden/seedspot_control.h"

namespace game {

void seedTool::Start() {
    StartSequence("Digger", Digger());
}

engine::Node& seedTool::Tip() const {
    return GetNode().ChildCount() > 0 ? *GetNode().Child(0) : GetNode();
}

engine::Sequence seedTool::Digger() {
    for (;;) {
        engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
        const uint32_t selection = physics.Layers.GetMask({"Selection"});
        // Handles are kept instead of pointers because the loop below waits between spots; a
        // collider destroyed meanwhile is skipped.
        std::vector<engine::Handle<engine::Collider2D>> touched;
        for (engine::Collider2D* collider :
             physics.OverlapCircleAll(glm::vec2(Tip().WorldPosition()), TipRadius, selection))
            touched.emplace_back(collider);
        for (const auto& collider : touched) {
            if (!collider) continue;
            const auto* object = collider->GetNode().GetComponent<game::MavuObject>();
            SeedspotControl* spot = object ? object->GetMavuFunction<SeedspotControl>() : nullptr;
            if (!spot) continue;
            spot->OnClick();
            // With two spots touched, the first turns at 0 s, the second at 2 s, and the search
            // repeats at about 4 s.
            co_await engine::Wait(Pause);
        }
        co_await engine::NextFrame();
    }
}

namespace {
const bool registered = engine::RegisterComponent<seedTool>("seedTool", [](auto&) {});
}  // namespace

}  // namespace game
