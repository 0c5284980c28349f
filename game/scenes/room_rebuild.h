#pragma once
// Bringing a room's saved objects back: each record of the room file becomes a scene object
// made from its template, holding that very record; then the room's object pool restores them
// to their places and bases.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/content_library.h"
#include "game/scenes/save_files.h"

namespace engine {
class World;
}

namespace game {

class MavuObject;

// The templates of character records.
struct CharacterTemplates {
    std::string Human = "Characters/Human";
    std::string Dwarf = "Characters/Dwarf";
};

// The character templates of the room's loader, or the defaults when there is none.
CharacterTemplates CurrentCharacterTemplates();

// The resource path a record is rebuilt from: "Prefabs2/<PrefabID>" for a positive PrefabID,
// the dwarf or human template for a character record, else empty (fixed layout, never rebuilt).
std::string TemplatePathOf(const ObjectSaveData& record, const CharacterTemplates& characters);

// Builds one object from its record's template at `at`, its MavuSave being the record itself;
// null (logged, naming the PrefabID) when the template does not load or the record has none.
MavuObject* RebuildObject(engine::World& world, const std::shared_ptr<ObjectSaveData>& record,
                          const glm::vec3& at, const CharacterTemplates& characters,
                          engine::ContentLibrary& library = engine::ContentLibrary::Default());

// Rebuilds every record, in list order, at the scene's top level at (x, y, Depth), the copy's
// MavuSave being the record itself. A record whose template does not load is left out with a
// log line naming its PrefabID. Then, if the room has a loader, its InitializeGame. `records`
// may be null (nothing to rebuild). Returns the objects made.
std::vector<MavuObject*> RebuildRoom(
    engine::World& world, const RecordList* records,
    engine::ContentLibrary& library = engine::ContentLibrary::Default());

// Gives every object of the scene just built (roots that do not survive scene changes) its
// place as its record's position, so the pool's restoring keeps the room's fixed objects where
// the scene puts them (scenes store places in nodes, not in records).
void TakeScenePlaces(engine::World& world);

// Destroys the objects of the scene just built (roots that do not survive scene changes) that
// its room file stands for (SaveManager::IsSavedObject): where they are is the file's business.
void RemoveSavedSceneObjects(engine::World& world);

// Enters room `scene` (1 to 3) at once, as a scene change does without its covering: builds the
// scene, records its objects' places, replaces its saved objects with the room file's (copied from
// the starting files or set aside and restored when missing or damaged), rebuilds them and starts
// the pool. False when the scene file did not load (the room's objects are still rebuilt).
bool EnterRoomAtOnce(engine::World& world, int scene,
                     engine::ContentLibrary& library = engine::ContentLibrary::Default());

}  // namespace game
