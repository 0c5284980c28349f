/*
 * Watches a base each frame: a character that turns up on it is turned to the lying rotation and
 * put to sleep, and one that leaves is woken. Update keeps the two sleeper handles, which say
 * whether the bed is taken, and starts Rotate, which spreads the wait for arrival, the turn, the
 * pillow and the sleep over many frames. Rotate looks the sleeper up again after each wait, since
 * Update may have emptied the bed meanwhile.
 */
#include "game/characters/bed_control.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"

namespace game {

namespace {

const char* const RotateSequence = "Rotate";

// The rig of the character in the bed, human first.
CharacterRigModule* Sleeper(BedControl& bed) {
    if (game::SpineControl* human = bed.SpineControl.Get()) return human;
    return bed.SpineControlAiren.Get();
}

// Whether the sleeper is still on the bed's base.
bool OnBase(const BaseControl& base, const CharacterRigModule& rig) {
    for (const auto& [find, at] : base.Attachments) {
        if (find && find->MavuObject.Get() == rig.MavuObject.Get()) return true;
    }
    return false;
}

}  // namespace

void BedControl::Awake() {
    m_TargetAngle = glm::quat(glm::radians(TargetAngle));
}

void BedControl::Start() {
    // Asks its own node first, because asking the object would give every bed of a bunk the same
    // base.
    BaseControl = GetNode().GetComponent<game::BaseControl>();
    if (BaseControl) return;
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
}

void BedControl::Update() {
    game::BaseControl* base = BaseControl.Get();
    if (!base) return;
    if (CharacterRigModule* rig = Sleeper(*this)) {
        if (OnBase(*base, *rig)) return;
        rig->WakeUp();
        // Rotate gives up when it finds both handles empty. The search for a new sleeper is left
        // to the next Update.
        SpineControl.Reset();
        SpineControlAiren.Reset();
        return;
    }
    // The first character on the bed: a toy in bed sleeps by itself and keeps nobody out.
    for (const auto& [find, at] : base->Attachments) {
        const game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
        if (!object) continue;
        // Both handles are written for each object tried, so a toy leaves both null and the loop
        // moves on.
        SpineControl = object->GetMavuFunction<game::SpineControl>();
        SpineControlAiren = object->GetMavuFunction<game::SpineControlAiRen>();
        if (Sleeper(*this)) break;
    }
    CharacterRigModule* rig = Sleeper(*this);
    if (!rig) return;
    // Under the bed's covers, over the bed.
    const LayerControl* layer = MavuObject ? MavuObject->GetMavuFunction<LayerControl>() : nullptr;
    for (CharacterRigModule* r : {static_cast<CharacterRigModule*>(SpineControl.Get()),
                                  static_cast<CharacterRigModule*>(SpineControlAiren.Get())}) {
        if (!r || !layer) continue;
        if (engine::SkeletonRenderer* mesh = r->SkeletonAnimation.Get())
            mesh->OrderInLayer = layer->OrderValue + 1;
    }
    StartSequence(RotateSequence, Rotate());
}

engine::Sequence BedControl::Rotate() {
    CharacterRigModule* rig = Sleeper(*this);
    const game::MavuObject* object = rig ? rig->MavuObject.Get() : nullptr;
    engine::Handle<FindControl> find = object ? object->GetMavuFunction<FindControl>() : nullptr;
    // Without a FindControl the character still counts as the sleeper, but is neither turned nor
    // put to sleep.
    if (!find) co_return;
    while (find && !find->Arrived) {
        co_await engine::NextFrame();
        if (!Sleeper(*this)) co_return;
    }
    for (;;) {
        rig = Sleeper(*this);
        if (!rig || !find) co_return;
        engine::Node& lying = find->MavuObject->GetNode();
        const glm::quat now = lying.WorldRotation();
        // A quaternion and its negative are the same rotation, so the sign is dropped. The min
        // below keeps a value rounded above 1 out of acos, which would give NaN.
        const float cosine = std::abs(glm::dot(now, m_TargetAngle));
        const float remaining = glm::degrees(2 * std::acos(std::min(cosine, 1.0f)));
        if (cosine < 0.999999f) {
            // The share of the remaining angle to cover this frame: with 90 degrees left and a
            // frame of 1/60 second, 6 / 90 turns it 6 degrees, so the speed stays even. The cap of
            // 1 stops it from turning past the target.
            const float step = GetWorld().Time().DeltaTime * TurnSpeed / remaining;
            lying.SetWorldRotation(glm::slerp(now, m_TargetAngle, std::min(1.0f, step)));
        }
        if (remaining < 0.1f) break;
        co_await engine::NextFrame();
    }
    // No wait lies between the loop's last lookup and here, so rig and find still hold. The pillow
    // comes after the turn, as it needs the bounds of the lying body.
    if (const engine::SkeletonRenderer* mesh = rig->SkeletonAnimation.Get(); mesh && HasPillow)
        LayOnPillow(find->MavuObject->GetNode(), *mesh);
    const engine::Node& bed = MavuObject ? MavuObject->GetNode() : GetNode();
    const bool sounds = bed.Name != content_names::SilentBed;
    const glm::vec3 fxPos = bed.WorldPosition() + glm::vec3(MarksOffset, MarksOffset, 0);
    if (game::SpineControl* human = SpineControl.Get()) human->Sleep(fxPos, sounds);
    if (game::SpineControlAiRen* dwarf = SpineControlAiren.Get()) dwarf->Sleep(fxPos, sounds);
}

void BedControl::LayOnPillow(engine::Node& lying, const engine::SkeletonRenderer& mesh) const {
    glm::vec2 min, max;
    if (!mesh.WorldBounds(min, max)) return;
    // The lying turn puts the head on the left: the far left of the body meets the pillow.
    const glm::vec3 pillow = GetNode().TransformPoint(glm::vec3(Pillow, 0));
    glm::vec3 at = lying.WorldPosition();
    // x moves by a difference, y is set outright: a pillow at 2 and a left edge at 3.5 shift the
    // sleeper by -1.5.
    at.x += pillow.x - min.x;
    at.y = pillow.y;
    lying.SetWorldPosition(at);
}

namespace {
const bool registered = engine::RegisterComponent<BedControl>("BedControl", [](auto& type) {
    type.Field("TargetAngle", &BedControl::TargetAngle)
        .Field("HasPillow", &BedControl::HasPillow)
        .Field("Pillow", &BedControl::Pillow);
});
}  // namespace

}  // namespace game
