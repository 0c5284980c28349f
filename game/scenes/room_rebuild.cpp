/*
 * Makes a room's objects from saved records. RebuildObject picks a record's template, copies it
 * into the world, attaches the record and only then activates the copy; RebuildRoom does this for
 * a whole list and afterwards calls InitializeGame. EnterRoomAtOnce runs the full order: load the
 * scene, have its objects save their data, destroy those that count as saved objects, and rebuild
 * from the room's records.
 */
#include "game/scenes/room_rebuild.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/scenes/mavu_objects_loader.h"
#include "game/scenes/save_manager.h"

namespace game {

// Without a loader the paths stay empty, and RebuildObject then leaves characters out.
CharacterTemplates CurrentCharacterTemplates() {
    CharacterTemplates templates;
    if (MavuObjectsLoader* loader = MavuObjectsLoader::Instance.Get()) {
        templates.Human = loader->CharacterPrefab;
        templates.Dwarf = loader->AirenPrefab;
    }
    return templates;
}

std::string TemplatePathOf(const ObjectSaveData& record, const CharacterTemplates& characters) {
    if (record.PrefabID == SaveManager::CharacterID) {
        // A character record that carries no character data is built as a human.
        const bool dwarf = record.My_CharacterData && record.My_CharacterData->IsAiRen;
        return dwarf ? characters.Dwarf : characters.Human;
    }
    if (record.PrefabID > 0) return "Prefabs2/" + std::to_string(record.PrefabID);
    return {};
}

MavuObject* RebuildObject(engine::World& world, const std::shared_ptr<ObjectSaveData>& record,
                          const glm::vec3& at, const CharacterTemplates& characters,
                          engine::ContentLibrary& library) {
    const std::string path = TemplatePathOf(*record, characters);
    // A PrefabID of 0 or less has no path, unless it is the character's, and the record is skipped
    // without a log line.
    if (path.empty()) return nullptr;
    std::shared_ptr<const engine::Template> templ = library.Load(path);
    if (!templ->Loaded) {
        engine::Log::Error("left out object {} (PrefabID {}): its template {} does not load",
                           record->ObjectID, record->PrefabID, path);
        return nullptr;
    }
    engine::Node* root = nullptr;
    MavuObject* object = nullptr;
    {
        // The copy holds the record before any of its modules wakes.
        engine::World::BuildScope scope(world, nullptr);
        root = engine::Instantiate(world, *templ, nullptr, at);
        object = root ? root->GetComponent<MavuObject>() : nullptr;
        if (object) {
            object->MavuSave = record;
        } else if (root) {
            engine::Log::Error("{}: the template has no MavuObject on its root", path);
        }
    }
    // Runs after the scope has closed, when the record is already in place for the waking modules.
    // A root without a MavuObject is activated and stays in the world too, though the caller gets
    // null.
    if (root && root->ActiveInHierarchy()) world.ApplyActivation(*root, true);
    return object;
}

std::vector<MavuObject*> RebuildRoom(engine::World& world, const RecordList* records,
                                     engine::ContentLibrary& library) {
    std::vector<MavuObject*> made;
    // A null list builds nothing, but InitializeGame below still runs.
    if (records) {
        const CharacterTemplates characters = CurrentCharacterTemplates();
        made.reserve(records->size());
        for (const auto& record : *records) {
            const glm::vec3 at(record->x, record->y, float(GameTunables::Depth));
            // Records that cannot be built are skipped, so the result may be shorter than the list
            // and its indexes need not match.
            if (MavuObject* object = RebuildObject(world, record, at, characters, library))
                made.push_back(object);
        }
    }
    if (MavuObjectsLoader* loader = MavuObjectsLoader::Instance.Get()) loader->InitializeGame();
    return made;
}

namespace {

// The objects of the scene's own roots (not those that survive scene changes).
std::vector<MavuObject*> SceneObjects(engine::World& world) {
    std::vector<MavuObject*> objects;
    for (const auto& root : world.Roots()) {
        if (!root->KeepAcrossScenes()) root->GetComponentsInChildren(objects);
    }
    return objects;
}

}  // namespace

void TakeScenePlaces(engine::World& world) {
    for (MavuObject* object : SceneObjects(world)) object->SaveData();
}

void RemoveSavedSceneObjects(engine::World& world) {
    // The objects were gathered into a list of their own, so destroying nodes does not disturb a
    // walk over the world's roots.
    for (MavuObject* object : SceneObjects(world)) {
        if (!object->IsDestroying() && SaveManager::IsSavedObject(*object))
            world.Destroy(&object->GetNode());
    }
}

bool EnterRoomAtOnce(engine::World& world, int scene, engine::ContentLibrary& library) {
    // A failed load does not stop the rebuild; it is only reported through the return value.
    const bool built = library.LoadScene(world, scene);
    TakeScenePlaces(world);
    RemoveSavedSceneObjects(world);
    RecordList records = SaveManager::LoadRoom(SaveManager::RoomFile(scene));
    RebuildRoom(world, &records, library);
    return built;
}

}  // namespace game
