/*
 * Switches a container between two child looks and tells its inner base and its listeners about
 * each change. Start wires the taps and leaves the container closed. Taps go through OnOpen and
 * OnClose, which ask for a sound, while SetOpen takes the same path silently. Open and Close write
 * Opening first, then swap the nodes and the base's IgnoreLimit, and raise the event after that,
 * so a listener sees the finished state.
 */
#include "game/interaction/open_control.h"
#include "engine/content/registry.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void OpenControl::Start() {
    engine::Node* open = OpenObj.Get();
    engine::Node* closed = CloseObj.Get();
    if (open) {
        if (TouchControl* touch = open->GetComponent<TouchControl>())
            touch->AddClick(*this, [this] { OnClose(); });
    }
    if (closed) {
        if (TouchControl* touch = closed->GetComponent<TouchControl>())
            touch->AddClick(*this, [this] { OnOpen(); });
    }
    // Without an opening animation these two sprites are the whole picture, so both renderers are
    // switched on and node activity alone decides which one shows. An object with the animation
    // keeps its renderers as they are.
    const game::MavuObject* object = MavuObject.Get();
    if (!(object && HasOpenAnimation(*object))) {
        for (engine::Node* look : {open, closed}) {
            if (!look) continue;
            if (auto* sprite = look->GetComponent<engine::SpriteRenderer>())
                sprite->SetEnabled(true);
        }
    }
    // Every container starts closed, without a sound: entering a room clatters no doors.
    Close(false);
}

void OpenControl::OnOpen() {
    Open(true);
}

void OpenControl::OnClose() {
    Close(true);
}

// Start ends by closing, so an open state set before Start is lost. The events are raised here
// too, even when the state does not change.
void OpenControl::SetOpen(bool open) {
    if (open) {
        Open(false);
    } else {
        Close(false);
    }
}

void OpenControl::Open(bool withSound) {
    Opening = true;
    if (engine::Node* open = OpenObj.Get()) open->SetActive(true);
    if (engine::Node* closed = CloseObj.Get()) closed->SetActive(false);
    if (BaseControl* base = Basecontrol.Get()) base->IgnoreLimit = true;
    OnOpening.Raise();
    if (withSound) PlaySound(SFXopenindex);
}

void OpenControl::Close(bool withSound) {
    Opening = false;
    if (engine::Node* open = OpenObj.Get()) open->SetActive(false);
    if (engine::Node* closed = CloseObj.Get()) closed->SetActive(true);
    if (BaseControl* base = Basecontrol.Get()) base->IgnoreLimit = false;
    OnClosing.Raise();
    if (withSound) PlaySound(SFXcloseindex);
}

// The sound comes from the whole object's node, or from this module's own node when it has no
// object.
void OpenControl::PlaySound(int32_t index) {
    const game::MavuObject* object = MavuObject.Get();
    PlayEffect(index, true, (object ? object->GetNode() : GetNode()).WorldPosition());
}

namespace {
const bool registered = engine::RegisterComponent<OpenControl>("OpenControl", [](auto& type) {
    type.Field("OpenObj", &OpenControl::OpenObj)
        .Field("CloseObj", &OpenControl::CloseObj)
        .Field("Basecontrol", &OpenControl::Basecontrol)
        .Field("SFXopenindex", &OpenControl::SFXopenindex)
        .Field("SFXcloseindex", &OpenControl::SFXcloseindex)
        .Field("Opening", &OpenControl::Opening);
});
}  // namespace

}  // namespace game
