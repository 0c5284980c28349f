#pragma once
// A template (or scene) compiled for building: its node tree flattened in tree order, with
// included templates copied in, and for every component its type and the field values to set,
// parsed and with references resolved to indices. Building an instance does no JSON work.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_errors.h"
#include "engine/content/value_type.h"

namespace engine {

class ComponentType;

struct TemplateNode {
    std::string Name;
    int Parent = -1;  // index in Template::Nodes; -1 for the root
    bool Active = true;
    int Layer = 0;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
    bool KeepAcrossScenes = false;
};

// One field value to set. Its references index the instance's nodes and components from
// NodeBase and ComponentBase (non-zero for values that came from an included template).
struct FieldSetter {
    const FieldInfo* Field = nullptr;
    std::shared_ptr<const Value> Compiled;
    int NodeBase = 0;
    int ComponentBase = 0;
};

struct TemplateComponent {
    const ComponentType* Type = nullptr;
    int Node = 0;  // index in Template::Nodes
    bool Enabled = true;
    // In order: the template's own values first, overrides from including files after them.
    std::vector<FieldSetter> Setters;
};

struct Template {
    std::string ResourcePath;  // "Prefabs2/12"; for a scene, "scenes/<index>"
    std::string File;
    // False when there is nothing to build: the file is missing or malformed, or its root is.
    bool Loaded = false;
    // Scenes: node 0 stands for the scene itself and is never built; its children become roots.
    bool IsScene = false;
    // Tree order: every parent before its children, siblings in order.
    std::vector<TemplateNode> Nodes;
    // Grouped by node in node order, each node's in their order on it.
    std::vector<TemplateComponent> Components;
    // Everything found wrong while compiling it and the templates it includes.
    ContentErrors Errors;
};

}  // namespace engine
