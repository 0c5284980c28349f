/*
 * Switches a pot's bubbling on and off by comparing, at each Update, what Hot reports with the
 * GeneratingSteam flag. Sound and effects are touched only when the two differ, so a pot that
 * stays hot does not restart them. Disabling or destroying the component goes through the same
 * StopBubbling as cooling down.
 */
#include "game/props/food/stew_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

void StewControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        BaseControl = object->GetMavuFunction<game::BaseControl>();
        m_Find = object->GetMavuFunction<FindControl>();
    }
    GeneratingSteam = false;
    // Emitters may already be playing when the pot starts; Update would leave them running, as it
    // stops them only after a hot spell.
    for (const auto& effect : BurningEffects) {
        if (effect) effect->Stop();
    }
}

bool StewControl::Hot() const {
    const game::BaseControl* own = BaseControl.Get();
    const FindControl* find = m_Find.Get();
    if (!own || !find) return false;
    bool holds = false;
    // An entry whose handle has gone empty does not count as contents.
    for (const auto& [handle, record] : own->Attachments) holds = holds || bool(handle);
    const game::BaseControl* on = find->CurrentAttachment.Get();
    const game::MavuObject* stove = on ? on->MavuObject.Get() : nullptr;
    // The match is case-sensitive and finds "stew" at any position in the name.
    return holds && stove && stove->GetNode().Name.find("stew") != std::string::npos;
}

void StewControl::Update() {
    const bool hot = Hot();
    if (!GeneratingSteam && hot) {
        GeneratingSteam = true;
        const game::MavuObject* object = MavuObject.Get();
        SFX = PlayEffect(BubblingSound, false,
                         (object ? object->GetNode() : GetNode()).WorldPosition());
        for (const auto& effect : BurningEffects) {
            if (effect) effect->Play();
        }
    } else if (GeneratingSteam && !hot) {
        StopBubbling();
    }
}

// May run twice in a row, as on disabling and then destroying: SFX is reset after the first pass,
// so the second finds no sound to destroy.
void StewControl::StopBubbling() {
    GeneratingSteam = false;
    if (engine::Node* sound = SFX.Get()) GetWorld().Destroy(sound);
    SFX.Reset();
    for (const auto& effect : BurningEffects) {
        if (effect) effect->Stop();
    }
}

void StewControl::OnDisable() {
    StopBubbling();
}

void StewControl::OnDestroy() {
    StopBubbling();
}

namespace {
const bool registered = engine::RegisterComponent<StewControl>(
    "StewControl", [](auto& type) { type.Field("BurningEffects", &StewControl::BurningEffects); });
}  // namespace

}  // namespace game
