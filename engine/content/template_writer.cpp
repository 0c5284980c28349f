/*
 * Walks a live node tree depth first and builds the JSON for it, nodes through WriteNode and
 * component fields through the registry's types. The top node is handed down unchanged at every
 * level, because references deep in the tree are written as paths from it. Node settings that
 * equal their defaults are left out, while a component's registered fields are written in full.
 */
#include "engine/content/template_writer.h"

#include <cmath>

#include "engine/content/layer_names.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {
namespace {

Json WriteVec3(const glm::vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json WriteNode(const Node& node, const Node& root) {
    Json out = Json::object();
    out["name"] = node.Name;
    if (!node.ActiveSelf()) out["active"] = false;
    if (node.Layer() != 0) {
        const std::string name = LayerNames::NameOf(node.Layer());
        out["layer"] = name.empty() ? Json(node.Layer()) : Json(name);
    }
    if (node.LocalPosition() != glm::vec3(0.0f)) out["position"] = WriteVec3(node.LocalPosition());
    const glm::quat& q = node.LocalRotation();
    // With x and y near zero the turn is about z alone and one angle in degrees will do: z = w =
    // 0.7071 gives 2 * atan2 = 90. Other rotations need the whole quaternion.
    if (std::abs(q.x) > 1e-6f || std::abs(q.y) > 1e-6f) {
        out["rotation"] = Json::array({q.x, q.y, q.z, q.w});
    } else if (std::abs(q.z) > 1e-6f) {
        out["rotation"] = glm::degrees(2.0f * std::atan2(q.z, q.w));
    }
    const glm::vec3& s = node.LocalScale();
    if (s != glm::vec3(1.0f)) out["scale"] = s.x == s.y && s.y == s.z ? Json(s.x) : WriteVec3(s);
    if (node.KeepAcrossScenes()) out["keep"] = true;

    Json components = Json::array();
    for (const auto& component : node.Components()) {
        if (component->IsDestroying()) continue;
        const ComponentType* type = Registry::Instance().TypeOf(*component);
        if (!type) {
            Log::Warning("content: a component of '{}' is not registered; it is not written",
                         node.Name);
            continue;
        }
        Json entry = {{"type", type->Name()}};
        if (!component->Enabled()) entry["enabled"] = false;
        entry["fields"] = WriteComponentFields(*component, root);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);

    Json children = Json::array();
    for (const auto& child : node.Children()) {
        if (!child->IsDestroying()) children.push_back(WriteNode(*child, root));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

Json WriteTemplate(const Node& root) {
    return WriteNode(root, root);
}

Json WriteComponentFields(const Component& component, const Node& root) {
    const ComponentType* type = Registry::Instance().TypeOf(component);
    if (!type) return Json::object();
    // The fields' Address functions expect a pointer to the type that owns them, so Owner has to
    // convert the component before it is passed on as an untyped pointer.
    return WriteFields(*type, type->Owner(component), WriteContext{&root});
}

}  // namespace engine
