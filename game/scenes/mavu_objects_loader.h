#pragma once
// The object pool of a room: the table of its live objects by ObjectID, and the restoring of
// every object to its saved place once all of them have started.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class MavuObject;

class MavuObjectsLoader : public engine::Component {
public:
    // The loader of the room now shown; absent between rooms.
    static engine::Handle<MavuObjectsLoader> Instance;

    // The room's live objects by ObjectID, in the order they were added.
    class Pool {
    public:
        void Clear();
        // Adds unless the id is present already: for equal ids the first one wins.
        void Add(int32_t id, MavuObject& object);
        MavuObject* Find(int32_t id) const;
        const std::vector<std::pair<int32_t, engine::Handle<MavuObject>>>& Entries() const {
            return entries_;
        }

    private:
        std::vector<std::pair<int32_t, engine::Handle<MavuObject>>> entries_;
        std::unordered_map<int32_t, size_t> index_;
    };
    Pool MavuObjectsPool;

    void Awake() override;
    void OnDestroy() override;

    // Builds the pool from every active object of the scene and restores them 0.1 s later.
    void InitializeGame();
};

}  // namespace game
