/*
 * Carries out a component's own switch and passes its timed work to the World's sequence runner.
 * The World is reached through the node, so calls that need it require an attached node;
 * SetEnabled and StartSequence check for one first. Running sequences are tracked in sequences_,
 * which the stop methods and the destructor work from.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
    StopAllSequences();
}

World& Component::GetWorld() const {
    return node_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On a hidden node only the flag changes, and no hook runs here.
    if (!node_ || !node_->ActiveInHierarchy() || destroying_) return;
    if (enabled) {
        GetWorld().AwakeAndEnable(*this);
    } else if (enabledCalled_) {
        // Cleared before the hook, so a nested call from OnDisable finds the pair already closed.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !destroying_;
}

void Component::StartSequence(std::string name, Sequence sequence) {
    if (!node_ || !node_->ActiveInHierarchy() || destroying_) return;
    GetWorld().Sequences().Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) {
    // Stopping edits sequences_: stop from a copy.
    std::vector<SequenceEntry*> matching;
    for (SequenceEntry* entry : sequences_) {
        if (entry->Name == name) matching.push_back(entry);
    }
    for (SequenceEntry* entry : matching) GetWorld().Sequences().Stop(*entry);
}

void Component::StopAllSequences() {
    // Also keeps the destructor from reaching for the World through a null node_ when nothing was
    // started.
    if (sequences_.empty()) return;
    std::vector<SequenceEntry*> all = sequences_;
    for (SequenceEntry* entry : all) GetWorld().Sequences().Stop(*entry);
}

bool Component::IsSequenceRunning(std::string_view name) const {
    // An entry can be marked Stopped while still listed, so the name alone is not enough.
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const SequenceEntry* e) { return e->Name == name && !e->Stopped; });
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    GetWorld().Sequences().Invoke(*this, std::move(name), delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> call) {
    // A rate of 0 becomes 0.0001, which keeps it distinct from the 0 that Invoke passes for a
    // single call.
    GetWorld().Sequences().Invoke(*this, std::move(name), delay, std::max(rate, 1e-4f),
                                  std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    GetWorld().Sequences().CancelInvoke(*this, name);
}

void Component::CancelAllInvokes() {
    GetWorld().Sequences().CancelAllInvokes(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return GetWorld().Sequences().IsInvoking(*this, name);
}

void Component::WatchTransform() {
    // Counts each component once in the node's total, however often this is called; node_ must
    // already be set.
    if (watchesTransform_) return;
    watchesTransform_ = true;
    ++node_->transformWatchers_;
}

}  // namespace engine
