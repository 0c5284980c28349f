#pragma once
// The World owns the scene tree and the lifecycle of every node and component.
//
// Frame order (World::Step):
//   1. time advances (Time::Now, DeltaTime, Frame)
//   2. Start of every component that is active and enabled and has not started, in creation
//      order (the caller delivers input before calling Step)
//   3. Update of every started, active and enabled component, in creation order; components
//      created during this step wait for the next frame
//   4. timed sequences whose wait is over, in the order they were started; then delayed calls
//      that are due, in the order they were asked for
//   5. deferred destruction of everything destroyed during the frame
//   (then the app draws)
//
// Lifecycle order:
//   - Creating a component on an active node: Awake, then OnEnable (if enabled). On a hidden
//     node both wait until the node is first activated.
//   - Instantiating a tree (BuildScope): every node and component is made first; then Awake and
//     OnEnable run in tree order (depth-first, components in node order) on what is active.
//   - Start runs once, at step 2 of the first frame on which the component is active and enabled.
//   - Hiding a node (or re-parenting it under a hidden one): OnDisable in tree order on every
//     component that had OnEnable; every sequence of every component below stops for good.
//     Delayed calls keep running. Showing it again: Awake where never called, then OnEnable.
//   - SetEnabled(false) on a component: OnDisable; its sequences keep running.
//   - Destroy: the node (or component) is marked at once (IsDestroying: it gets no more Update
//     and physics queries and picking leave it out; tree lookups still see it) and is removed at
//     step 5: OnDisable where OnEnable was called, then OnDestroy where Awake was called, in
//     tree order; its sequences and delayed calls end; handles to it read as absent.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/sequence_runner.h"
#include "engine/core/time.h"

namespace engine {

// A per-world subsystem (physics, drawing, audio) that the core does not know by name.
class WorldService {
public:
    virtual ~WorldService() = default;
    // Called at the end of every frame's destruction step, before drawing.
    virtual void EndFrame() {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- tree ------------------------------------------------------------------------------
    // Makes an active node under `parent` (null: a root).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // The root node with this name, or null.
    Node* FindRoot(std::string_view name) const;

    // Adds a component of type T; see the lifecycle order above.
    template <class T, class... Args>
    T* AddComponent(Node& node, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(node, std::move(owned));
        return component;
    }
    // Adds an already made component (the content registry's factories use this).
    Component* AddComponent(Node& node, std::unique_ptr<Component> component) {
        Component* c = component.get();
        Attach(node, std::move(component));
        return c;
    }

    // Destroys a node and everything below it at the end of the frame.
    void Destroy(Node* node);
    // Destroys one component at the end of the frame.
    void Destroy(Component* component);
    // Destroys every root not marked to survive scene changes, at once (scene change).
    void DestroySceneNodes();

    // While a BuildScope lives, new components wait for Awake; when the outermost scope ends,
    // Awake and OnEnable run over the built tree in tree order.
    class BuildScope {
    public:
        BuildScope(World& world, Node* root);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
        Handle<Node> root_;
    };

    // Runs Start now for every pending component below `root` (inclusive) that is active and
    // enabled, so a just-activated object can be handled as fully started in the same frame.
    void RunPendingStarts(Node* root);

    // --- frame -----------------------------------------------------------------------------
    // One frame: see the frame order above.
    void Step(float deltaTime);
    const engine::Time& Time() const { return time_; }

    // --- services --------------------------------------------------------------------------
    engine::Random& Random() { return random_; }
    const engine::Clock& Clock() const { return *clock_; }
    // Replaces the clock (tests, scripted runs).
    void SetClock(std::unique_ptr<engine::Clock> clock) { clock_ = std::move(clock); }
    SequenceRunner& Sequences() { return sequences_; }
    // The world's service of type T (a WorldService constructible from World&), made on first
    // use and kept until the world ends, after every node is gone.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T& service = *owned;
        services_.emplace(std::type_index(typeid(T)), owned.get());
        serviceOrder_.push_back(std::move(owned));
        return service;
    }
    // The service of type T if it was made, else null.
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Called after a node's active-in-hierarchy state changed: runs the hooks for the subtree.
    void ApplyActivation(Node& root, bool active);

private:
    friend class Node;
    friend class Component;
    void Attach(Node& node, std::unique_ptr<Component> component);
    void AwakeAndEnable(Component& component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void CollectComponents(Node& root, std::vector<Handle<Component>>& out) const;
    void EndFrameDestruction();
    void CompactUpdateList();
    std::vector<std::unique_ptr<Node>>& SiblingsOf(Node& node);

    // Services outlive every node (nodes still reach them while torn down) and end in the
    // reverse order of their making.
    std::unordered_map<std::type_index, WorldService*> services_;
    std::vector<std::unique_ptr<WorldService>> serviceOrder_;
    std::vector<std::unique_ptr<Node>> roots_;
    // Every component in creation order; destroyed ones are null until compacted.
    std::vector<Component*> components_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Node>> destroyNodes_;
    std::vector<Handle<Component>> destroyComponents_;
    int buildDepth_ = 0;
    bool updateListHasHoles_ = false;

    engine::Time time_;
    engine::Random random_;
    std::unique_ptr<engine::Clock> clock_;
    SequenceRunner sequences_;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    return world_->AddComponent<T>(*this, std::forward<Args>(args)...);
}

}  // namespace engine
