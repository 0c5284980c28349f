#include "game/scenes/mavu_objects_loader.h"
#include "engine/content/registry.h"

#include "engine/core/world.h"
#include "game/core/mavu_object.h"

namespace game {

engine::Handle<MavuObjectsLoader> MavuObjectsLoader::Instance;

void MavuObjectsLoader::Pool::Clear() {
    entries_.clear();
    index_.clear();
}

void MavuObjectsLoader::Pool::Add(int32_t id, MavuObject& object) {
    if (index_.contains(id)) return;
    index_.emplace(id, entries_.size());
    entries_.emplace_back(id, engine::Handle<MavuObject>(&object));
}

MavuObject* MavuObjectsLoader::Pool::Find(int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : entries_[it->second].second.Get();
}

void MavuObjectsLoader::Awake() {
    Instance = this;
}

void MavuObjectsLoader::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void MavuObjectsLoader::InitializeGame() {
    MavuObjectsPool.Clear();
    std::vector<MavuObject*> objects;
    for (const auto& root : GetWorld().Roots()) {
        if (root->ActiveInHierarchy() && !root->IsDestroying())
            root->GetComponentsInChildren(objects);
    }
    for (MavuObject* object : objects) {
        if (object->IsActiveAndEnabled()) MavuObjectsPool.Add(object->MavuSave->ObjectID, *object);
    }
    StartSequence("Init", [](MavuObjectsLoader* self) -> engine::Sequence {
        // By then every new object has started and its modules have found one another.
        co_await engine::Wait(0.1f);
        for (const auto& [id, handle] : self->MavuObjectsPool.Entries()) {
            if (MavuObject* object = handle.Get()) object->InitalizeMavuobject(nullptr);
        }
    }(this));
}

namespace {
const bool registered = engine::RegisterComponent<MavuObjectsLoader>("MavuObjectsLoader");
}  // namespace

}  // namespace game
