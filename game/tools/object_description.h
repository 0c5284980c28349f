#pragma once
// What an author writes to turn pictures into interactive objects: per object its picture, its
// foot, what kind of thing it is, its bases, its looks. The layout tool (object_layout.h) turns
// each description into a template with the standard node layout.
//
//   {"objects": [
//     {"name": "table", "sprite": "art/dwarfhouse/furniture/table.svg", "foot": -0.805,
//      "bases": [{"name": "top", "at": [0, 0.795], "size": [7.6, 0.34],
//                 "limit": {"at": [0, 2.0], "size": [7.6, 2.5]},
//                 "fields": {"SnapLimit": 20}}]},
//     {"name": "cake", "sprite": "art/props/dwarfhouse/cake.svg", "find": {"IsFood": true}}]}
//
// Object keys: name, sprite, foot, fixed, find (FindControl fields), material (what a tap
// sounds like: wood, china, fruit, cloth, metal, glass), modules (components),
// parts ({name, sprite, at, order, size, layer, hidden,
// modules}), cover (picture), open ({sprite, limitBase,
// openSound, closeSound}), looks ({held, lying, hanging}), bases, note. Base keys: name, at, size,
// offset (of the collider from at), limit ({at, size}), inOpen, covered, fields (BaseControl
// fields), modules, note. Coordinates are in world units, local to the picture's centre, y up.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/value_type.h"

namespace game {

// An axis-aligned box by its centre and size.
struct LayoutBox {
    glm::vec2 At{0.0f};
    glm::vec2 Size{0.0f};

    float Top() const { return At.y + Size.y * 0.5f; }
    float Bottom() const { return At.y - Size.y * 0.5f; }
};

struct BaseDescription {
    std::string Name;  // the base's name in the id registry (its node is named "Base")
    // The base's node: the middle of the surface line, or the snap point of point snapping.
    glm::vec2 At{0.0f};
    // The collider, by its centre and size; the centre defaults to At.
    LayoutBox Box;
    // The space objects on the base must fit in (sets MaxObjectWidth and MaxObjectHeight).
    std::optional<LayoutBox> Limit;
    bool InOpenLook = false;  // inside the open look of an openable object: usable while open
    bool Covered = false;     // drawn over by the object's cover (HaveCover)
    // BaseControl fields in the content format ("MyBaseAttributes" is merged with the defaults).
    engine::Json Fields = engine::Json::object();
    engine::Json Modules = engine::Json::array();  // more components on the base's node
};

// An extra picture drawn with the object (a fire in a hearth, the drink in a cup), or without a
// picture a named point of it (a spout) or a node for modules only (steam over a pot).
struct PartDescription {
    std::string Name;
    std::string Sprite;  // empty: a point, or modules only
    glm::vec2 At{0.0f};
    int Order = 1;  // order in layer over the object's own picture
    // Drawn sliced at this size (world units), so that game code can grow and shrink it.
    std::optional<glm::vec2> Size;
    std::string Layer;                             // physics layer of the part's node
    bool Hidden = false;                           // starts inactive (shown by game code)
    engine::Json Modules = engine::Json::array();  // components on the part's node
    std::vector<PartDescription> Parts;            // points or pictures under this one
};

struct ObjectDescription {
    std::string Name;    // unique: the template's root name and its key in the id registry
    std::string Sprite;  // the picture the object shows first (content-relative path)
    // Local y of the line it stands on; without it, the bottom of the picture's outline.
    std::optional<float> Foot;
    // Part of the room's fixed layout: it cannot be picked up (no selection, movement or
    // finder) and is never saved.
    bool Fixed = false;
    engine::Json Find = engine::Json::object();  // FindControl fields
    // What a tap on it sounds like; empty: cloth for clothes, fruit for food, otherwise wood.
    std::string Material;
    engine::Json Modules = engine::Json::array();  // more root components, content format
    std::vector<PartDescription> Parts;
    std::string Cover;  // front picture drawn over the contents of the covered bases
    // Openable: the open look; Sprite is then the closed look. The base named by
    // OpenLimitBase, the lowest in the open look, loses its count limit while open.
    std::string OpenSprite;
    std::string OpenLimitBase;
    // Effect numbers played when it opens and when it closes; -1 for none.
    int OpenSound = -1;
    int CloseSound = -1;
    // Held, lying and hanging looks (all three or none); measured by the lying one.
    std::string HeldSprite, LyingSprite, HangingSprite;
    std::vector<BaseDescription> Bases;

    bool Openable() const { return !OpenSprite.empty(); }
    bool ChangesLooks() const { return !LyingSprite.empty(); }
};

struct DescriptionFile {
    std::vector<ObjectDescription> Objects;
    // New templates of this file are numbered from here up, so that each room's props keep a
    // block of their own and rooms authored side by side never reach for the same number.
    int32_t FirstPrefabID = 1;
};

// The material's name in the content format ("china" gives "China"), or none for an unknown one.
std::optional<std::string> MaterialOf(const std::string& material);

// Reads a description document; every problem is added to `errors` as
// "<file>: <JSON pointer>: <what is wrong>", and the objects with problems are left out.
DescriptionFile ParseDescriptions(const engine::Json& document, const std::string& file,
                                  std::vector<std::string>& errors);

// Reads a description file (comments allowed); problems as above, a file that cannot be read or
// parsed gives one error naming it.
DescriptionFile LoadDescriptions(const std::string& file, std::vector<std::string>& errors);

}  // namespace game
