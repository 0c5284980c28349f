/*
 * Turns an object's description, its assigned ids and the traced outlines of its pictures into one
 * JSON template: a root node with components, and child nodes for the foot, looks, cover, parts
 * and bases. MakeObjectTemplate runs a one-use Builder, whose Build checks ids first, then traces
 * pictures, then assembles the nodes. Problems gather in a shared error list instead of stopping
 * at the first one, and that list is checked after each stage because the next stage relies on
 * what was verified. A template is filled in only when the list is still empty at the end.
 */
#include "game/tools/object_layout.h"

#include <algorithm>
#include <cmath>

#include "game/core/global_parameter_helpers.h"

namespace game {
namespace {

using engine::Json;

// Numbers as written: four decimals, so floats read from a description print as written.
double Round(float value) {
    // Widening to double before scaling matters: 0.1f is about 0.1000000015, which scales to
    // 1000.000015, rounds to 1000 and divides back to the double that prints as 0.1.
    return std::round(double(value) * 1e4) / 1e4;
}

Json Vec(glm::vec2 v) {
    return Json::array({Round(v.x), Round(v.y)});
}

Json PathsJson(const std::vector<engine::OutlinePath>& paths) {
    Json out = Json::array();
    for (const engine::OutlinePath& path : paths) {
        Json points = Json::array();
        for (glm::vec2 p : path) points.push_back(Vec(p));
        out.push_back(std::move(points));
    }
    return out;
}

Json Component(const char* type, Json fields = Json::object()) {
    Json c = {{"type", type}};
    // Leaving out an empty "fields" keeps components without settings down to their type; this
    // also covers FindControl when the description's Find is empty.
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

Json Sprite(const std::string& sprite, int order = 0) {
    Json fields = {{"Sprite", sprite}, {"SortingLayer", "Objects"}};
    if (order != 0) fields["OrderInLayer"] = order;
    return Component("SpriteRenderer", std::move(fields));
}

// Fields the tool derives itself; a description may not set them.
constexpr const char* kDerivedBaseFields[] = {"BaseID", "Cover", "MaxObjectWidth",
                                              "MaxObjectHeight"};

class Builder {
public:
    Builder(const ObjectDescription& object, const ObjectIds& ids, const OutlineSource& outlines)
        : object_(object), ids_(ids), outlines_(outlines) {}

    // Call once per Builder: each failing exit moves errors_ out, leaving the member unspecified
    // afterwards.
    ObjectLayout Build() {
        ObjectLayout out;
        if (ids_.PrefabID <= 0) Error("has no PrefabID");
        // Bases and BaseIDs are paired by index further down, so unequal sizes must stop here,
        // before BaseIDs[i] could read past the end.
        if (ids_.BaseIDs.size() != object_.Bases.size()) Error("has no BaseID for every base");
        if (!errors_.empty()) {
            out.Errors = std::move(errors_);
            return out;
        }
        const PictureOutline shown = Trace(object_.Sprite);
        // The foot is measured from the lying picture when the object changes looks, while the
        // root or closed collider still follows the normal one. Otherwise the first trace is
        // reused.
        const PictureOutline measured = object_.ChangesLooks() ? Trace(object_.LyingSprite) : shown;
        const PictureOutline cover =
            object_.Cover.empty() ? PictureOutline{} : Trace(object_.Cover);
        const PictureOutline open =
            object_.Openable() ? Trace(object_.OpenSprite) : PictureOutline{};
        // Bounds() below must not be called on an outline without paths. Trace reports empty
        // outlines as errors, so passing this check guarantees paths for every traced picture.
        if (!errors_.empty()) {
            out.Errors = std::move(errors_);
            return out;
        }

        // The object as it rests: its picture, with the front picture drawn over it.
        engine::Bounds2D bounds = measured.Bounds();
        // The cover can only enlarge the box. If the picture spans y -0.5 to 1 and the cover -0.7
        // to 0.2, the result spans -0.7 to 1, and the default foot drops to -0.7.
        if (!cover.Paths.empty()) {
            const engine::Bounds2D c = cover.Bounds();
            bounds = {glm::min(bounds.Min, c.Min), glm::max(bounds.Max, c.Max)};
        }

        Json components = Json::array();
        components.push_back(
            Component("MavuObject", {{"MavuSave", {{"PrefabID", ids_.PrefabID}}}}));
        components.push_back(Component("LayerControl"));
        components.push_back(Component("TouchControl"));
        if (!object_.Fixed) {
            components.push_back(Component("SelectionControl"));
            components.push_back(Component("MoveControl"));
        }
        if (!object_.Openable()) {
            // An openable object shows and is touched through its looks.
            components.push_back(Sprite(object_.Sprite));
            components.push_back(
                Component("PolygonCollider2D", {{"Paths", PathsJson(shown.Paths)}}));
        }
        if (object_.Openable()) {
            Json fields = {{"OpenObj", "Open"}, {"CloseObj", "Closed"}};
            // This path finds a base by node name, and every base node is called "Base", so it
            // depends on the order in which the open look's children are added below.
            if (!object_.OpenLimitBase.empty()) fields["Basecontrol"] = "Open/Base:BaseControl";
            // -1 means no sound was chosen; the field is then left out rather than written as -1.
            if (object_.OpenSound != -1) fields["SFXopenindex"] = object_.OpenSound;
            if (object_.CloseSound != -1) fields["SFXcloseindex"] = object_.CloseSound;
            components.push_back(Component("OpenControl", std::move(fields)));
        }
        if (object_.ChangesLooks()) {
            components.push_back(
                Component("StateChangeControl", {{"SelectionSprite", object_.HeldSprite},
                                                 {"StackSprite", object_.LyingSprite},
                                                 {"HangSprite", object_.HangingSprite}}));
        }
        for (const Json& module : object_.Modules) components.push_back(module);
        // A TapAnswer given among the description's modules replaces this default, so the root
        // does not get a second one from here.
        if (!object_.Fixed && !HasModule("TapAnswer"))
            components.push_back(Component("TapAnswer", {{"Material", TapMaterial()}}));

        Json children = Json::array();
        children.push_back(Bottom(FootFor(bounds, object_.Foot)));
        // Bases are made from the lowest up: where a tall object on a shelf reaches the shelf
        // above, the finder takes the first base it meets among those of one object.
        std::vector<size_t> order(object_.Bases.size());
        // Indices are sorted instead of the bases, so that each base keeps its own BaseID. Bases
        // at y 1.2, 0.4 and 0.4 give the order 1, 2, 0; the stable sort leaves equal heights in
        // description order.
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return object_.Bases[a].At.y < object_.Bases[b].At.y;
        });
        if (object_.Openable()) {
            // Bases of the open look hang under "Open"; the loop near the end adds the others
            // directly to the root. The limit check runs only while this list is empty, so it
            // looks at the lowest open base alone.
            Json openBases = Json::array();
            for (size_t i : order) {
                const BaseDescription& b = object_.Bases[i];
                if (!b.InOpenLook) continue;
                // "Open/Base" names the first one: the base whose limit opening lifts.
                if (openBases.empty() && !object_.OpenLimitBase.empty() &&
                    b.Name != object_.OpenLimitBase)
                    Error("lifts the limit of base '" + object_.OpenLimitBase +
                          "', which is not the lowest base of its open look");
                openBases.push_back(Base(b, ids_.BaseIDs[i]));
            }
            children.push_back(Look("Open", object_.OpenSprite, open, std::move(openBases)));
            children.push_back(Look("Closed", object_.Sprite, shown, Json::array()));
        }
        if (!object_.Cover.empty()) {
            children.push_back(
                {{"name", "Cover"},
                 {"layer", "Selection"},
                 {"components",
                  {Sprite(object_.Cover),
                   Component("PolygonCollider2D", {{"Paths", PathsJson(cover.Paths)}})}}});
        }
        for (const PartDescription& part : object_.Parts) children.push_back(Part(part));
        for (size_t i : order) {
            if (!object_.Bases[i].InOpenLook)
                children.push_back(Base(object_.Bases[i], ids_.BaseIDs[i]));
        }

        // Catches what the assembly itself reported, such as a bad limit box. The half-built nodes
        // are dropped and Template stays null.
        if (!errors_.empty()) {
            out.Errors = std::move(errors_);
            return out;
        }
        out.Template = {{"name", object_.Name},
                        {"layer", "Selection"},
                        {"position", Json::array({0, 0, GameTunables::Depth})},
                        {"components", std::move(components)},
                        {"children", std::move(children)}};
        return out;
    }

private:
    void Error(const std::string& message) {
        errors_.push_back("object '" + object_.Name + "' " + message);
    }

    // Returns the outline even after recording an error, so Build can go on to trace the remaining
    // pictures and report all their problems together.
    PictureOutline Trace(const std::string& sprite) {
        PictureOutline outline = outlines_(sprite);
        if (!outline.Ok()) {
            Error("cannot be outlined: " + outline.Error);
        } else if (outline.Paths.empty()) {
            Error("has an empty outline for " + sprite);
        }
        return outline;
    }

    static Json Part(const PartDescription& part) {
        Json components = Json::array();
        if (!part.Sprite.empty()) {
            Json sprite = Sprite(part.Sprite, part.Order);
            // Size is applied only together with a sprite, since it becomes fields of that
            // sprite's component.
            if (part.Size) {
                sprite["fields"]["Mode"] = "Sliced";
                sprite["fields"]["Size"] = Vec(*part.Size);
            }
            components.push_back(std::move(sprite));
        }
        for (const Json& module : part.Modules) components.push_back(module);
        Json node = {{"name", part.Name}, {"position", Vec(part.At)}};
        if (!components.empty()) node["components"] = std::move(components);
        if (!part.Layer.empty()) node["layer"] = part.Layer;
        if (part.Hidden) node["active"] = false;
        // Nested parts recurse to any depth. The first push_back turns the missing "children"
        // entry into an array, so a part without inner parts has no such key.
        for (const PartDescription& inner : part.Parts) node["children"].push_back(Part(inner));
        return node;
    }

    // The node is made for fixed objects too, but without components, so "Bottom" remains the
    // first child in either case.
    Json Bottom(const FootLayout& foot) const {
        Json node = {{"name", "Bottom"}, {"position", Vec(foot.Position)}};
        if (!object_.Fixed) {
            node["components"] = {Component("FindControl", object_.Find),
                                  Component("BoxCollider2D", {{"Size", Vec(foot.BoxSize)},
                                                              {"Offset", Vec(foot.BoxOffset)}})};
        }
        return node;
    }

    Json Look(const char* name, const std::string& sprite, const PictureOutline& outline,
              Json bases) const {
        Json node = {{"name", name},
                     {"layer", "Selection"},
                     {"components",
                      {Component("TouchControl"), Sprite(sprite),
                       Component("PolygonCollider2D", {{"Paths", PathsJson(outline.Paths)}})}}};
        if (!bases.empty()) node["children"] = std::move(bases);
        return node;
    }

    bool HasModule(const std::string& type) const {
        for (const Json& module : object_.Modules) {
            if (module.value("type", "") == type) return true;
        }
        return false;
    }

    // What a tap on the object sounds like.
    std::string TapMaterial() const {
        // A material that MaterialOf cannot map sounds like wood; it does not fall through to the
        // cloth and food flags. Those count only when no material is given, cloth before food.
        if (!object_.Material.empty()) return MaterialOf(object_.Material).value_or("Wood");
        if (object_.Find.value("IsCloth", false)) return "Cloth";
        if (object_.Find.value("IsFood", false)) return "Fruit";
        return "Wood";
    }

    // Fields are layered: defaults first, then the description's own, then the derived values.
    // Errors are recorded without returning, so one call can report several, and Build discards
    // the node.
    Json Base(const BaseDescription& base, int32_t baseId) {
        for (const char* derived : kDerivedBaseFields) {
            if (base.Fields.contains(derived))
                Error("base '" + base.Name + "' sets " + derived + ", which the tool derives");
        }
        Json attributes = {{"InheirtLayer", true}};
        if (base.Covered) attributes["HaveCover"] = true;
        // Limits are ignored unless the description sets SnapLimit. An explicit IgnoreLimit there
        // still wins, because the loop below overwrites defaults.
        Json fields = {{"MyBaseAttributes", attributes},
                       {"SnapWithProp", true},
                       {"IgnoreLimit", !base.Fields.contains("SnapLimit")}};
        for (const auto& [key, value] : base.Fields.items()) {
            if (key == "MyBaseAttributes") {
                // Attributes are merged flag by flag, so setting one keeps the InheirtLayer
                // default; assigning the whole object would lose it.
                for (const auto& [flag, set] : value.items()) fields[key][flag] = set;
            } else {
                fields[key] = value;
            }
        }
        fields["BaseID"] = baseId;
        if (base.Limit) {
            if (auto limits = BaseLimitsFor(base.Box, *base.Limit)) {
                fields["MaxObjectWidth"] = Round(limits->x);
                fields["MaxObjectHeight"] = Round(limits->y);
            } else {
                Error("base '" + base.Name + "' has a limit box that does not reach above it");
            }
        }
        if (base.Covered) fields["Cover"] = "Cover:SpriteRenderer";
        // The box and the base position share one frame, while a collider offset is relative to
        // its node, hence the subtraction: a box at y 1.1 on a base at y 1.0 gets offset 0.1.
        Json components = {Component("BaseControl", std::move(fields)),
                           Component("BoxCollider2D", {{"Size", Vec(base.Box.Size)},
                                                       {"Offset", Vec(base.Box.At - base.At)}})};
        for (const Json& module : base.Modules) components.push_back(module);
        // The description's base name is not written; it serves only error messages and the
        // open-limit check.
        return {{"name", "Base"},
                {"layer", "Base"},
                {"position", Vec(base.At)},
                {"components", std::move(components)}};
    }

    // These are references, so the caller's arguments must outlive the Builder.
    const ObjectDescription& object_;
    const ObjectIds& ids_;
    const OutlineSource& outlines_;
    std::vector<std::string> errors_;
};

}  // namespace

FootLayout FootFor(const engine::Bounds2D& bounds, std::optional<float> foot) {
    FootLayout out;
    out.Position = {0.0f, foot.value_or(bounds.Min.y)};
    out.BoxSize = bounds.Size();
    // The offset is measured from the foot. Bounds from (-1, -0.5) to (3, 1.5) give position (0,
    // -0.5), size (4, 2) and offset (1, 1). With foot 0 the same box spans y 0 to 2 instead.
    out.BoxOffset = {bounds.Center().x, bounds.Extents().y};
    return out;
}

std::optional<glm::vec2> BaseLimitsFor(const LayoutBox& collider, const LayoutBox& limit) {
    const float height = limit.Top() - collider.Bottom();
    // Written as negated comparisons so that NaN is refused as well as zero and negative sizes. A
    // collider bottom at 1.0 and a limit box 3 wide with its top at 2.5 give (3, 1.5).
    if (!(height > 0) || !(limit.Size.x > 0)) return std::nullopt;
    return glm::vec2(limit.Size.x, height);
}

ObjectLayout MakeObjectTemplate(const ObjectDescription& object, const ObjectIds& ids,
                                const OutlineSource& outlines) {
    return Builder(object, ids, outlines).Build();
}

}  // namespace game
