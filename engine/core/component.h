#pragma once
// A component gives a node behaviour. The World calls its hooks; see world.h for their order.
// A component can run timed sequences (coroutines, sequence.h) and delayed calls by name, both
// owned by it: hiding or destroying its node stops its sequences for good.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {

class Node;
class World;

class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node_; }
    World& GetWorld() const;

    // The component's own switch; it only runs while enabled and its node is active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active node.
    bool IsActiveAndEnabled() const;

    // --- hooks, called by the World ------------------------------------------------------
    // When created (for a hidden node: when it is first activated).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // When it first becomes active: before its first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // World transform of the node (or an ancestor) changed; only for components that called
    // WatchTransform().
    virtual void OnTransformChanged() {}
    // The node's physics layer changed; only for components that called WatchTransform().
    virtual void OnLayerChanged() {}

    // --- timed sequences -------------------------------------------------------------------
    // Starts `sequence` under `name` and runs it at once up to its first wait. Several sequences
    // may share a name. Ignored (the sequence is dropped) while the node is inactive.
    void StartSequence(std::string name, Sequence sequence);
    // Stops every sequence of this component started under `name`.
    void StopSequence(std::string_view name);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

    // --- delayed calls by name -------------------------------------------------------------
    // Calls `call` after `delay` seconds (at least one frame later), even if the node is hidden
    // meanwhile; never after the component is destroyed.
    void Invoke(std::string name, float delay, std::function<void()> call);
    // Like Invoke, then again every `rate` seconds until cancelled.
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;
    // Ask for OnTransformChanged calls.
    void WatchTransform();

private:
    friend class World;
    friend class Node;
    friend class SequenceRunner;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    // OnEnable has been called without a matching OnDisable.
    bool enabledCalled_ = false;
    bool watchesTransform_ = false;
    size_t listIndex_ = 0;  // place in the World's creation-order list
    std::vector<struct SequenceEntry*> sequences_;
};

}  // namespace engine
