/*
 * Keeps a tree of nodes whose world matrices are computed on demand and cached. A change to a
 * local transform marks the node and everything beneath it dirty and tells watching components;
 * the next WorldMatrix call rebuilds what it needs from the root down. Moving or hiding a node
 * also recomputes the active flags below it, and the World is then asked to run the activation
 * hooks if the node's own flag changed.
 */
#include "engine/core/node.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

// Splits an affine matrix into position, rotation and scale. Rooms are flat: a matrix that only
// turns about z keeps a mirror as a negative x scale, as the game flips props that way; anything
// else goes through the general decomposition.
void DecomposeInto(const glm::mat4& m, glm::vec3& position, glm::quat& rotation, glm::vec3& scale) {
    position = glm::vec3(m[3]);
    const bool flat = std::abs(m[0].z) < 1e-5f && std::abs(m[1].z) < 1e-5f &&
                      std::abs(m[2].x) < 1e-5f && std::abs(m[2].y) < 1e-5f;
    if (flat) {
        const float det = m[0].x * m[1].y - m[0].y * m[1].x;
        // A negative determinant means one axis is mirrored, and x takes the sign. With scale (-2,
        // 3) and a turn of 90 degrees the columns are (0, -2) and (-3, 0), so det is -6, sx is -2,
        // sy is 3, and the angle from the negated first column is 90 again. Mirroring both axes
        // gives a positive det and reads as a half turn with positive scales.
        const float sx = std::sqrt(m[0].x * m[0].x + m[0].y * m[0].y) * (det < 0 ? -1.0f : 1.0f);
        const float sy = std::sqrt(m[1].x * m[1].x + m[1].y * m[1].y);
        const float angle = sx < 0 ? std::atan2(-m[0].y, -m[0].x) : std::atan2(m[0].y, m[0].x);
        scale = glm::vec3(sx, sy, m[2].z);
        rotation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
        return;
    }
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(m, scale, rotation, position, skew, perspective);
    rotation = glm::normalize(rotation);
}

}  // namespace

Node::Node(World& world, std::string name) : Name(std::move(name)), world_(&world) {}

Node::~Node() {
    // Components go before children, as they may still look at their children when destroyed.
    components_.clear();
    children_.clear();
}

size_t Node::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_->Roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return true;
    if (parent && parent->IsChildOf(this)) return false;
    // A move leaves world_ as it is throughout the subtree, so a parent from another world is
    // refused.
    if (parent && &parent->GetWorld() != world_) return false;

    // Read before the links change, since the matrix is built through parent_. Reading it also
    // leaves this node clean, so the MarkDirty call below does not return early.
    const glm::mat4 world = WorldMatrix();
    auto& from = world_->SiblingsOf(*this);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken out of the slot before the erase; erasing a slot that still held the
    // pointer would destroy this node.
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : world_->roots_).push_back(std::move(self));

    if (keepWorld) {
        // World is parent times local, so local is the inverse of the parent times world: under an
        // unrotated, unscaled parent at x 10, a node at world x 12 gets local x 2.
        DecomposeInto(parent ? glm::inverse(parent->WorldMatrix()) * world : world, localPosition_,
                      localRotation_, localScale_);
    }
    MarkDirty();

    const bool wasActive = activeInHierarchy_;
    // A root has no parent to hide it, so it counts as being under an active one.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    if (wasActive != activeInHierarchy_) world_->ApplyActivation(*this, activeInHierarchy_);
    return true;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        // Among children with the same name the first one wins.
        for (const auto& child : node->children_) {
            if (child->Name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        // For "Base/Seat" the first pass looks up "Base" and leaves "Seat"; with no slash left,
        // the second pass empties the path and ends the loop. A trailing slash leaves an empty
        // path too, so "Base/" finds Base.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool wasActive = activeInHierarchy_;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (wasActive != activeInHierarchy_) world_->ApplyActivation(*this, activeInHierarchy_);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // The flags beneath depend on this one alone, so when it stays the same the whole subtree can
    // be skipped. A child hidden by its own flag therefore stays inactive when its parent is
    // shown.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (auto& child : children_) child->UpdateActiveInHierarchy(active);
}

void Node::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkDirty();
}

void Node::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

float Node::LocalEulerZ() const {
    return glm::degrees(glm::eulerAngles(localRotation_).z);
}

void Node::MarkDirty() {
    // Already dirty: nothing here or beneath has been read since it was last marked, so
    // everything beneath is dirty and every watcher has been told.
    if (dirty_) return;
    // Set before the hooks run, so a watcher that moves this node again without reading its matrix
    // returns at the check above instead of recursing.
    dirty_ = true;
    if (transformWatchers_ > 0) {
        for (auto& c : components_) {
            if (c->watchesTransform_ && !c->IsDestroying()) c->OnTransformChanged();
        }
    }
    for (auto& child : children_) child->MarkDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    if (dirty_) {
        glm::mat4 local =
            glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        // The recursion cleans the ancestors first, which keeps the rule that a clean node has no
        // dirty node above it.
        world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_matrix_;
}

glm::quat Node::WorldRotation() const {
    // Multiplies the local rotations up the tree rather than taking them from the cached matrix,
    // so scale and mirroring play no part.
    return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
}

glm::vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

float Node::WorldEulerZ() const {
    return glm::degrees(glm::eulerAngles(WorldRotation()).z);
}

void Node::SetWorldPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetWorldRotation(const glm::quat& rotation) {
    // Undoes the parent's turn first: under a parent at 30 degrees, a wanted world angle of 90
    // gives a local one of 60.
    SetLocalRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

void Node::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    if (transformWatchers_ == 0) return;
    for (auto& c : components_) {
        if (c->watchesTransform_) c->OnLayerChanged();
    }
}

}  // namespace engine
