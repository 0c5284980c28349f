#pragma once
// The object pool of a room: the table of its live objects by ObjectID, the restoring of every
// object to its saved place once all of them have started, and the authoring pass that gives
// every object and base of a scene its identity.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class World;
}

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

    // Authoring: while true, the next frame runs InitializeAllMavuObjects and clears it.
    bool INITDATA = false;
    // The templates of character records, human and dwarf. They belong with the character
    // track; until it exists the room's loader carries them.
    std::string CharacterPrefab = "Characters/Human";
    std::string AirenPrefab = "Characters/Dwarf";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Builds the pool from every active object of the scene and restores them 0.1 s later.
    void InitializeGame();
    // Authoring: every active object takes its position and run-time instance id into its
    // record, every active base its instance id as BaseID.
    void InitializeAllMavuObjects();

    // An ObjectID for an object made while the game runs: `preferred` (its instance id) unless
    // a live object or a record of any room file or of the track files has it, else the next
    // free number. Never 0.
    static int32_t NewObjectID(engine::World& world, int32_t preferred);
    // Makes an object made while the game runs (a harvested vegetable, served food) one of the
    // room's own: a fresh ObjectID, a place in the pool, and its releases save the room.
    static void AdoptMadeObject(MavuObject& made);
};

}  // namespace game
