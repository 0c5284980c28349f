/*
 * Copies the live state of an object's toy modules into its JSON snapshot entry. Each kind of
 * module is looked up separately, so an object carrying none of them leaves the entry as it was.
 */
#include "game/scenes/toy_snapshot.h"

#include "game/core/mavu_object.h"
#include "game/props/toys/claw_control.h"
#include "game/props/toys/dancing_pad_control.h"
#include "game/props/toys/micro_light.h"
#include "game/props/toys/wheel_control.h"

namespace game {

void AddToyState(const MavuObject& object, nlohmann::json& entry) {
    if (const ClawControl* claw = object.GetMavuFunction<ClawControl>()) {
        // The claw's node may be gone; claw_y is then written as null, so the key is there either
        // way.
        const engine::Node* hand = claw->Claw.Get();
        entry["claw"] = {{"grabbing", claw->Grabing},
                         {"auto_running", claw->AutoRunning},
                         {"claw_y", hand ? nlohmann::json(hand->WorldPosition().y) : nullptr}};
    }
    if (const auto* wheel = object.GetNode().GetComponent<WheelControl>())
        entry["wheel"] = {{"rotating", wheel->Rotating}, {"notes", wheel->MSs.size()}};
    if (const DancingPadControl* pad = object.GetMavuFunction<DancingPadControl>()) {
        int on = 0;
        // An empty light handle adds 0, as an unlit one does: lit, empty, unlit, lit gives 2.
        for (const auto& light : pad->ActiveByOrder) on += light && light->ActiveSelf();
        entry["dancing"] = pad->ManStanding;
        entry["lights_on"] = on;
    }
    if (const MicroLight* light = object.GetMavuFunction<MicroLight>())
        entry["blinking"] = light->Blinking;
}

}  // namespace game
