#pragma once
// What the state snapshot shows of the toys and machines an object carries: the claw machine's
// carriage, the music wheel, the dance floor and the appliance light.
#include <nlohmann/json.hpp>

namespace game {

class MavuObject;

// Adds to `entry` the fields of each toy module `object` has: "claw" (`grabbing`,
// `auto_running`, the claw's `claw_y`), "wheel" (`rotating`, `notes` in flight), "dancing" with
// `lights_on`, "blinking".
void AddToyState(const MavuObject& object, nlohmann::json& entry);

}  // namespace game
