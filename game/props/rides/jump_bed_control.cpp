/*
 * Integrates an upward speed for each attached object and writes the resulting height straight to
 * its mover's node. Update first takes in attachments not yet in Dict, then drops entries that no
 * longer belong to the base, and only then moves the rest, so the moving loop can use each mover
 * without a null check. A bounce also changes the trampoline's sprite and schedules SwapBack,
 * which restores the one recorded in Start.
 */
#include "game/props/rides/jump_bed_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/spine_control.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

namespace {
const char* const SwapBackCall = "SwapBack";
}  // namespace

void JumpBedControl::Start() {
    Dict.clear();
    if (const game::MavuObject* object = MavuObject.Get())
        m_BaseControl = object->GetMavuFunction<BaseControl>();
    m_SpriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    if (const engine::SpriteRenderer* sprite = m_SpriteRenderer.Get())
        DefaultSprite = sprite->Sprite;
}

float JumpBedControl::BounceForce() {
    return GetWorld().Random().Range(BounceForceMin, BounceForceMax);
}

void JumpBedControl::Update() {
    BaseControl* base = m_BaseControl.Get();
    if (!base) return;
    for (const auto& [finder, data] : base->Attachments) {
        FindControl* find = finder.Get();
        if (!find || !data.mc) continue;
        const bool known = std::any_of(
            Dict.begin(), Dict.end(), [&](const auto& entry) { return entry.first.Get() == find; });
        if (known) continue;
        BedStruture bouncer;
        bouncer.MC = data.mc;
        // A human bounces from its foot; anything else from its middle.
        const game::MavuObject* object = find->MavuObject.Get();
        const bool human = object && object->GetMavuFunction<SpineControl>();
        // Worked out once, on arrival, and then kept. A prop 2 units tall with its target position
        // at y 1 gets a bounce height of 2, a human there gets 1.
        bouncer.BounceBase =
            base->GetTargetPos(*find, data).y + (human ? 0 : find->ObjectHeight() / 2);
        bouncer.Velocity = BounceForce();
        Dict.emplace_back(finder, bouncer);
    }
    // An object now attached to another base, or to none, is left at the height it had; nothing
    // here moves it any more.
    std::erase_if(Dict, [&](const auto& entry) {
        const FindControl* find = entry.first.Get();
        return !find || !entry.second.MC || find->CurrentAttachment.Get() != base;
    });
    const float dt = GetWorld().Time().DeltaTime;
    for (auto& [finder, bouncer] : Dict) {
        // Leaving at 5 units per second, an object climbs for about 0.5 s and 1.3 units; at 10,
        // for about 1 s and 5.1 units.
        bouncer.Velocity += Gravity * dt;
        engine::Node& node = bouncer.MC->GetNode();
        glm::vec3 position = node.WorldPosition();
        // Both tests are needed: an object that has just bounced may still be below its bounce
        // height, and without the speed test it would get a new speed and sound on every frame
        // until it had risen past it.
        if (bouncer.Velocity < 0 && position.y < bouncer.BounceBase) {
            bouncer.Velocity = BounceForce();
            if (engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
                sprite && !Jumped_Sprite.empty())
                sprite->Sprite = Jumped_Sprite;
            PlayEffect(BounceSound, true, GetNode().WorldPosition());
            // Several bouncers share one picture, so the pending swap is dropped and the stretched
            // picture lasts 0.3 s from the latest bounce.
            CancelInvoke(SwapBackCall);
            Invoke(SwapBackCall, SwapBackDelay, [this] { SwapBack(); });
        }
        position.y += bouncer.Velocity * dt;
        node.SetWorldPosition(position);
    }
}

void JumpBedControl::SwapBack() {
    if (engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->Sprite = DefaultSprite;
}

namespace {
const bool registered = engine::RegisterComponent<JumpBedControl>("JumpBedControl", [](auto& type) {
    type.Field("Jumped_Sprite", &JumpBedControl::Jumped_Sprite);
});
}  // namespace

}  // namespace game
