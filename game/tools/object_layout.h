#pragma once
// Gives a picture the standard layout of an interactive object and writes it as a template:
//   the root: MavuObject (with its PrefabID), LayerControl, TouchControl, SelectionControl,
//     MoveControl, the sprite and a polygon collider traced from it, on the layer "Selection";
//   first child "Bottom" at the foot: FindControl and a box collider over the object above it;
//   an openable object's open and closed looks next ("Open", "Closed"), each touchable, with the
//     OpenControl on the root;
//   each base a child "Base" on the layer "Base": BaseControl and its box collider, its size
//     limits derived from a limit box.
// Room-fixed objects leave out selection, movement and the finder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/value_type.h"
#include "engine/physics/bounds2d.h"
#include "game/tools/object_description.h"
#include "game/tools/picture_outline.h"

namespace game {

// The numbers an object gets from the id registry.
struct ObjectIds {
    int32_t PrefabID = 0;
    std::vector<int32_t> BaseIDs;  // one per base, in description order
};

// The outline of a content picture (TraceContentPicture, or a stand-in in tests).
using OutlineSource = std::function<PictureOutline(const std::string& sprite)>;

// Where the foot node goes and the box its finder measures the object by, both local: the box
// relative to the foot node.
struct FootLayout {
    glm::vec2 Position{0.0f};
    glm::vec2 BoxSize{0.0f};
    glm::vec2 BoxOffset{0.0f};
};

// The foot of an object whose outline has `bounds`: at local y `foot` (the bottom of the bounds
// when not given), under the pivot so that putting the object down never shifts it sideways;
// the box as large as the bounds, standing on the foot.
FootLayout FootFor(const engine::Bounds2D& bounds, std::optional<float> foot);

// A base's size limits from the limit box above it: the width of the limit box, and the height
// from the bottom of the base's collider to the top of the limit box. Both in x and y of the
// result; nothing when the limit box does not reach above the collider's bottom.
std::optional<glm::vec2> BaseLimitsFor(const LayoutBox& collider, const LayoutBox& limit);

struct ObjectLayout {
    engine::Json Template;            // the template file's content; null when Errors is not empty
    std::vector<std::string> Errors;  // each names the object and what is wrong
};

// The template of `object` with the standard layout.
ObjectLayout MakeObjectTemplate(const ObjectDescription& object, const ObjectIds& ids,
                                const OutlineSource& outlines);

}  // namespace game
