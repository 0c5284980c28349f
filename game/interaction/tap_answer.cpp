/*
 * Listens for the prop's taps through TouchControl and answers each with a squash-and-stretch of
 * the node, plus a knock if nothing else responds. Start puts OnTap on the click list. OnTap
 * starts the Jiggle sequence, then looks through that same list to decide whether to play the
 * sound SoundOf gives for Material. Jiggle runs on over the following frames by itself and ends by
 * putting the scale back.
 */
#include "game/interaction/tap_answer.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

namespace {
const char* const JiggleSequence = "Jiggle";
}  // namespace

int TapAnswer::SoundOf(MaterialType material) {
    switch (material) {
        case MaterialType::Wood:
            return 82;
        case MaterialType::China:
            return 22;
        case MaterialType::Fruit:
            return 83;
        case MaterialType::Cloth:
            return 84;
        case MaterialType::Metal:
            return 85;
        case MaterialType::Glass:
            return 26;
    }
    // Reached only by a value that is none of the enumerators above.
    return -1;
}

void TapAnswer::Start() {
    if (game::MavuObject* object = MavuObject.Get()) {
        if (TouchControl* touch = object->GetMavuFunction<TouchControl>())
            touch->AddClick(*this, [this] { OnTap(); });
    }
}

void TapAnswer::OnTap() {
    // A tap during a running jiggle must not start another: Jiggle takes the scale it finds as the
    // resting one, so a start in mid-swing would leave the prop stretched for good.
    if (!IsSequenceRunning(JiggleSequence)) StartSequence(JiggleSequence, Jiggle());
    const game::MavuObject* object = MavuObject.Get();
    const TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr;
    if (!touch) return;
    // The list also holds this module's own entry, which is passed over, and entries whose owner
    // is gone, which no longer count as an answer.
    for (const VoidDelegate& other : touch->ClickCallBacks) {
        if (other.Owner && other.Owner.Get() != this) return;  // it answers with its own sound
    }
    PlayEffect(SoundOf(Material), true, GetNode().WorldPosition());
}

engine::Sequence TapAnswer::Jiggle() {
    // Held by handle because the node may be destroyed while the sequence waits between frames;
    // the loop and the last line test it again.
    engine::Handle<engine::Node> node(&GetNode());
    const glm::vec3 rest = node->LocalScale();
    for (float t = 0; t < JiggleSeconds && node; t += GetWorld().Time().DeltaTime) {
        // A swing that dies away: taller and thinner, then shorter and wider, and so on.
        const float fade = 1.0f - t / JiggleSeconds;
        // With the default Stretch of 0.08, t = 0.045 gives fade 0.9 and a sine of 1, so swing is
        // 0.072: height times 1.072, width times about 0.957.
        const float swing =
            Stretch * fade * std::sin(6.2831853f * JiggleSwings * t / JiggleSeconds);
        node->SetLocalScale({rest.x * (1.0f - 0.6f * swing), rest.y * (1.0f + swing), rest.z});
        co_await engine::NextFrame();
    }
    // The last step of the loop falls short of JiggleSeconds and may leave a small swing, so the
    // exact resting scale is written back.
    if (node) node->SetLocalScale(rest);
}

namespace {
const bool registered = [] {
    using M = TapAnswer::MaterialType;
    engine::RegisterEnum<M>("TapAnswer.MaterialType", {{"Wood", M::Wood},
                                                       {"China", M::China},
                                                       {"Fruit", M::Fruit},
                                                       {"Cloth", M::Cloth},
                                                       {"Metal", M::Metal},
                                                       {"Glass", M::Glass}});
    return engine::RegisterComponent<TapAnswer>("TapAnswer", [](auto& type) {
        type.Field("Material", &TapAnswer::Material).Field("Stretch", &TapAnswer::Stretch);
    });
}();
}  // namespace

}  // namespace game
