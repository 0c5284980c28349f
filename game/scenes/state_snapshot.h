#pragma once
// A JSON snapshot of the running game, for end-to-end tests and bug reports:
//   {"scene": 1, "camera_x": 0.0, "objects": [{"name", "PrefabID", "ObjectID", "x", "y",
//    "screen", "active", "sorting_layer", "order", "parent_object", "parent_base"}, ...],
//    "frame": {"loading", "loading_screen", "logo", "title", "navigation", "highlighted",
//    "home_button"},
//    "buttons": [{"name", "x", "y", "w", "h"}, ...], "music": {"muted", "button", "track"},
//    "sounds": [...], "attachment_problems": [...]}
// with one entry per interactive object and per UI button shown; screen positions are pixels
// from the bottom-left. A prop with a picture adds "sprite", "shown", "scale_x" and "angle"; a
// character adds "character": {"slots": {slot: attachment}, "tracks": {track: animation},
// "skin", "hip", "left_hand", "right_hand" ([x, y]), "limbs" (rotations of the left arm, right
// arm, left leg, right leg), "hip_offset", "eating", "sleeping", "sleep_marks" ([x, y] or null),
// "emote_showing", "cloth"}. "attachment_problems" lists what ValidateAttachments finds wrong.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace game {

nlohmann::json TakeStateSnapshot(engine::World& world, int scene);
// Writes the snapshot to `path` (atomically); false with a logged reason when it cannot.
bool WriteStateSnapshot(engine::World& world, int scene, const std::string& path);

}  // namespace game
