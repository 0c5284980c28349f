/*
 * Checks a set of bases each frame and, once all are occupied, plays a one-time opening that lifts
 * the door and the owners of those bases, then hides them. Opened links the parts: Update sets it
 * before starting OpenDoor, and DisableDoor, called by a timer from Start, tests it so as not to
 * hide what the opening has revealed.
 */
#include "game/scenes/magic_door.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "game/core/mavu_object.h"
#include "game/core/sound_manager.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/scenes/main_frame.h"

namespace game {
namespace {

// The object owning `base`, or null.
engine::Node* Holder(const engine::Handle<BaseControl>& base) {
    // Either link may be missing, the base or its owner; OpenDoor then has nothing to lift for
    // that base.
    if (!base) return nullptr;
    if (MavuObject* owner = base->MavuObject.Get()) return &owner->GetNode();
    return nullptr;
}

}  // namespace

void MagicDoor::Start() {
    Invoke("DisableDoor", HideBehindDelay, [this] { DisableDoor(); });
}

void MagicDoor::DisableDoor() {
    if (Opened) return;
    SetShown(BaseBehind, false);
    SetShown(Additive, false);
}

bool MagicDoor::AllFilled() const {
    for (const auto& base : baseControls) {
        if (!base) continue;
        bool holds = false;
        // An entry counts only while its key tests true, so a leftover entry for a vanished object
        // does not fill the base. Null bases are skipped and cannot keep the door shut.
        for (const auto& [find, attach] : base->Attachments) holds = holds || bool(find);
        if (!holds) return false;
    }
    return true;
}

void MagicDoor::Update() {
    if (Opened || !AllFilled()) return;
    // Set first, so that the next frame does not start a second opening.
    Opened = true;
    for (const auto& effect : openEffects) {
        if (effect) effect->Play();
    }
    StartSequence("OpenDoor", OpenDoor());
}

engine::Sequence MagicDoor::OpenDoor() {
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->PlaySFX(OpenSound, true, GetNode().WorldPosition());
    SetShown(BaseBehind, true);
    SetShown(Additive, true);
    std::vector<engine::Handle<engine::Node>> rising{engine::Handle<engine::Node>(&GetNode())};
    for (const auto& base : baseControls) {
        engine::Node* holder = Holder(base);
        bool listed = false;
        // Bases may share an owner, or belong to the door itself. A node listed twice would be
        // moved twice a frame and rise at 2 units per second instead of 1.
        for (const auto& node : rising) listed = listed || node.Get() == holder;
        if (holder && !listed) rising.emplace_back(holder);
    }
    float counter = RiseTime;
    while (counter > 0) {
        const float dt = GetWorld().Time().DeltaTime;
        counter -= dt;
        for (const auto& node : rising) {
            // A node destroyed during the rise is passed over. The others climb about 8 units in
            // all, 0.02 in a frame of 0.02 s.
            if (node)
                node->SetWorldPosition(node->WorldPosition() + glm::vec3(0, dt * RiseSpeed, 0));
        }
        co_await engine::NextFrame();
    }
    // The door's own node goes last: hiding it ends this sequence.
    for (size_t i = rising.size(); i-- > 0;) SetShown(rising[i], false);
}

namespace {
const bool registered = engine::RegisterComponent<MagicDoor>("MagicDoor", [](auto& type) {
    type.Field("baseControls", &MagicDoor::baseControls)
        .Field("BaseBehind", &MagicDoor::BaseBehind)
        .Field("Additive", &MagicDoor::Additive)
        .Field("openEffects", &MagicDoor::openEffects);
});
}  // namespace

}  // namespace game
