/*
 * Builds, steps and tears down the node tree. Attach enters a component in the update list and in
 * the list of pending starts; Step walks both, then runs sequences, deferred destruction and the
 * services' EndFrame. Destroy marks and queues, while DestroyNow runs the last hooks and frees the
 * object. Hooks can create or destroy objects themselves, so the code around them keeps handles
 * and looks again after a call.
 */
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

World::World() : clock_(std::make_unique<SystemClock>()) {}

World::~World() {
    // Tear down as a scene change would, kept nodes included, so every OnDestroy runs.
    while (!roots_.empty()) DestroyNow(*roots_.back());
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    services_.clear();
}

Node* World::CreateNode(std::string name, Node* parent) {
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node* node = owned.get();
    if (parent) {
        node->parent_ = parent;
        // A node made under a hidden parent starts hidden, so Attach holds back the hooks of its
        // components.
        node->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return node;
}

Node* World::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name == name) return root.get();
    }
    return nullptr;
}

std::vector<std::unique_ptr<Node>>& World::SiblingsOf(Node& node) {
    return node.parent_ ? node.parent_->children_ : roots_;
}

void World::Attach(Node& node, std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.node_ = &node;
    node.components_.push_back(std::move(owned));
    // The index lets DestroyNow empty the component's slot without a search; CompactUpdateList
    // renews it when slots move.
    component.listIndex_ = components_.size();
    components_.push_back(&component);
    pendingStart_.push_back(Handle<Component>(&component));
    if (buildDepth_ == 0 && node.ActiveInHierarchy()) AwakeAndEnable(component);
}

void World::AwakeAndEnable(Component& component) {
    // Awake may get the component destroyed, so the handle is checked before its members are read
    // again. Both flags are set before their hook runs, so a nested activation can't call the same
    // hook twice.
    Handle<Component> alive(&component);
    if (!component.awake_) {
        component.awake_ = true;
        component.Awake();
        if (!alive) return;
    }
    if (component.IsActiveAndEnabled() && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.OnEnable();
    }
}

void World::CollectComponents(Node& root, std::vector<Handle<Component>>& out) const {
    for (auto& c : root.components_) out.emplace_back(c.get());
    for (auto& child : root.children_) CollectComponents(*child, out);
}

void World::ApplyActivation(Node& root, bool active) {
    // Collect first: hooks may change the tree while we walk it.
    std::vector<Handle<Component>> components;
    CollectComponents(root, components);
    for (Handle<Component>& handle : components) {
        Component* c = handle.Get();
        if (!c || c->IsDestroying()) continue;
        if (active) {
            // Checked for each component, as an earlier hook in this loop may have hidden its node
            // again.
            if (c->node_->ActiveInHierarchy()) AwakeAndEnable(*c);
        } else {
            // A disabled component has no OnEnable to undo but may still have sequences running,
            // so they stop outside the check below.
            c->StopAllSequences();
            if (c->enabledCalled_ && !c->node_->ActiveInHierarchy()) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

World::BuildScope::BuildScope(World& world, Node* root) : world_(world), root_(root) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    // With two nested scopes the depth goes from 2 to 1 to 0, and only the last step runs the
    // hooks.
    if (--world_.buildDepth_ > 0) return;
    if (Node* root = root_.Get(); root && root->ActiveInHierarchy())
        world_.ApplyActivation(*root, true);
}

void World::RunPendingStarts(Node* root) {
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // Started entries stay in the list, and started_ keeps Step from starting them twice. Step
        // or CompactUpdateList erases them later.
        if (!c || c->started_ || !c->IsActiveAndEnabled() || !c->node_->IsChildOf(root)) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::Destroy(Node* node) {
    // A node below one already marked is skipped, since it goes with its ancestor. If the child
    // was queued first, it is removed on its own and the ancestor follows.
    if (!node || node->IsDestroying()) return;
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroying_ = true;
        for (auto& c : n->components_) c->destroying_ = true;
        for (auto& child : n->children_) stack.push_back(child.get());
    }
    destroyNodes_.emplace_back(node);
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void World::DestroySceneNodes() {
    std::vector<Handle<Node>> doomed;
    for (auto& root : roots_) {
        if (!root->keep_) doomed.emplace_back(root.get());
    }
    for (Handle<Node>& node : doomed) {
        if (Node* n = node.Get()) {
            Destroy(n);
        }
    }
    EndFrameDestruction();
}

void World::DestroyNow(Component& component) {
    Handle<Component> alive(&component);
    component.destroying_ = true;
    component.StopAllSequences();
    component.CancelAllInvokes();
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    if (alive && component.awake_) component.OnDestroy();
    if (!alive) return;
    // The slot is emptied, not erased, so the listIndex_ of every other component stays right
    // until CompactUpdateList closes the gaps.
    components_[component.listIndex_] = nullptr;
    updateListHasHoles_ = true;
    Node& node = *component.node_;
    if (component.watchesTransform_) --node.transformWatchers_;
    auto& list = node.components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyNow(Node& node) {
    Handle<Node> alive(&node);
    std::vector<Handle<Component>> components;
    CollectComponents(node, components);
    // Two passes over the subtree: every OnDisable runs before the first OnDestroy. Clearing
    // enabledCalled_ before the hook keeps OnDisable from running twice.
    for (Handle<Component>& handle : components) {
        if (Component* c = handle.Get()) {
            c->destroying_ = true;
            c->StopAllSequences();
            c->CancelAllInvokes();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (Handle<Component>& handle : components) {
        if (Component* c = handle.Get(); c && c->awake_) c->OnDestroy();
    }
    // A hook may already have removed this node, and then there is nothing left to unlink.
    if (!alive) return;
    for (Handle<Component>& handle : components) {
        if (Component* c = handle.Get()) {
            c->StopAllSequences();  // OnDestroy may have started one
            components_[c->listIndex_] = nullptr;
        }
    }
    updateListHasHoles_ = true;
    auto& siblings = SiblingsOf(node);
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &node; });
    if (it != siblings.end()) siblings.erase(it);  // frees the node and everything beneath
}

void World::EndFrameDestruction() {
    // OnDestroy may destroy more: run until nothing is left.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        // Both queues move into locals, so what a hook destroys lands in the emptied queues and is
        // handled on the next pass.
        std::vector<Handle<Node>> nodes = std::move(destroyNodes_);
        std::vector<Handle<Component>> components = std::move(destroyComponents_);
        destroyNodes_.clear();
        destroyComponents_.clear();
        for (Handle<Component>& c : components) {
            if (Component* component = c.Get()) DestroyNow(*component);
        }
        for (Handle<Node>& n : nodes) {
            // A handle reads null if the node went earlier, for instance along with its parent.
            if (Node* node = n.Get()) DestroyNow(*node);
        }
    }
    if (updateListHasHoles_) CompactUpdateList();
}

void World::CompactUpdateList() {
    // Slides the live entries down in order: A, null, C becomes A, C, and the listIndex_ of C goes
    // from 2 to 1.
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]) {
            c->listIndex_ = out;
            components_[out++] = c;
        }
    }
    components_.resize(out);
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        const Component* c = h.Get();
        return !c || c->started_;
    });
    updateListHasHoles_ = false;
}

void World::Step(float deltaTime) {
    time_.DeltaTime = deltaTime;
    time_.Now += deltaTime;
    ++time_.Frame;
    // Must come before any Start or Update, so that sequences begun there measure their waits from
    // this frame's time.
    sequences_.SetTime(time_.Now, time_.Frame);

    // Start: index loop, as a Start may add components (they start in this loop too).
    bool startedAny = false;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        startedAny = true;
        c->Start();
    }
    if (startedAny) {
        // Hidden or disabled components stay in the list and get their Start on a later frame.
        std::erase_if(pendingStart_, [](const Handle<Component>& h) {
            const Component* c = h.Get();
            return !c || c->started_;
        });
    }

    // The count is taken after the Start loop, so components added by a Start can update this
    // frame, while those added by an Update wait for the next.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) c->Update();
    }

    sequences_.Step();
    EndFrameDestruction();
    // By index, as an EndFrame may make a new service and grow the list.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndFrame();
}

}  // namespace engine
