#pragma once
// A node of the scene tree: name, active flag, parent and ordered children, a local transform
// (position, rotation, scale) with a cached world transform, a physics layer, and the components
// that give it behaviour. Nodes and components are created and destroyed through the World,
// which owns the lifecycle (see world.h for the order of every hook).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class World;

class Node : public Object {
public:
    std::string Name;

    ~Node() override;

    World& GetWorld() const { return *world_; }

    // --- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Index among the parent's children (or among the world's roots).
    size_t SiblingIndex() const;
    // Moves this node under `parent` (null: a root), appended after the other children. With
    // `keepWorld` the world transform is kept and the local one recomputed; otherwise the local
    // transform is kept. Refuses (returns false) to move a node under itself or its descendants.
    bool SetParent(Node* parent, bool keepWorld = true);
    // The descendant at a '/'-separated path of child names ("Base/Seat"); "" is this node.
    Node* Find(std::string_view path) const;
    // True when `ancestor` is this node or one of its ancestors.
    bool IsChildOf(const Node* ancestor) const;
    Node* Root();

    // --- activation ------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    // Active here and in every ancestor: only such nodes update and draw.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activates or hides the node; calls OnEnable/OnDisable on what changes (and Awake on
    // components that were never awake). Hiding stops every timed sequence below for good.
    void SetActive(bool active);

    // --- transform -------------------------------------------------------------------------
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    // Rotation about z in degrees (the game's rooms are flat).
    void SetLocalEulerZ(float degrees) {
        SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
    float LocalEulerZ() const;

    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    glm::quat WorldRotation() const;
    // The world scale as the product of the scales up the tree (exact without skew).
    glm::vec3 WorldScale() const;
    float WorldEulerZ() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    void SetWorldEulerZ(float degrees) {
        SetWorldRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
    glm::vec3 TransformPoint(const glm::vec3& local) const {
        return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
    }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // --- physics layer -----------------------------------------------------------------------
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // --- survive scene changes ---------------------------------------------------------------
    bool KeepAcrossScenes() const { return keep_; }
    // Marks this root node and everything below it to survive scene changes.
    void SetKeepAcrossScenes(bool keep) { keep_ = keep; }

    // --- components --------------------------------------------------------------------------
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // First component of type T (or derived from it) on this node, or null. Like every lookup
    // in the tree, it still sees objects destroyed this frame (so OnDestroy can reach its
    // companions); physics queries and picking leave them out at once.
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // T on this node and every node beneath, inactive included, depth-first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInParent() const;
    // Adds a component at run time (World::AddComponent does the same).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

private:
    friend class World;
    friend class Component;
    explicit Node(World& world, std::string name);
    void MarkDirty();
    void UpdateActiveInHierarchy(bool parentActive);

    World* world_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_matrix_{1.0f};
    // If a node is dirty, every node beneath it is dirty too.
    mutable bool dirty_ = true;

    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keep_ = false;
    // Components that asked to hear of world transform changes (colliders).
    int transformWatchers_ = 0;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void Node::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out) const {
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out);
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (T* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
