/*
 * Joins two sources into one snapshot: the records stored on the track and the live objects
 * standing on the tray. The tray is read first, giving the slots and the list of shown characters;
 * each stored record is then looked up in that list to tell whether it is spawned. Nothing on the
 * track or tray is changed.
 */
#include "game/creation/track_state.h"

#include <algorithm>

#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/core/screen_position.h"
#include "game/creation/character_data.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/creation/track_matching.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/find_control.h"

namespace game {
namespace {

// The ObjectIDs of the live objects carried, at any depth, by the object holding `record`.
void AddLiveRiders(engine::World& world, const ObjectSaveData* record, nlohmann::json& props) {
    std::vector<MavuObject*> all;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(all);
    for (const MavuObject* object : all) {
        if (object->IsDestroying()) continue;
        bool rides = false;
        // Returning false ends the walk at the first match. Going on would overwrite `rides` with
        // the answer for the next carrier up.
        ForEachCarrier(*object, [&](const CarrierLink& link) {
            rides = link.Carrier->MavuSave.get() == record;
            return !rides;
        });
        if (rides) props.push_back(object->MavuSave->ObjectID);
    }
}

}  // namespace

nlohmann::json TrackState(engine::World& world) {
    const CharacterTrack* track = CharacterTrack::Instance.Get();
    if (!track) return nullptr;
    const TrackControl* tray = TrackControl::Instance.Get();
    std::vector<const MavuObject*> shown;
    nlohmann::json slots = nlohmann::json::array();
    if (tray) {
        for (const FindControl* find : tray->SortedAttachments()) {
            const MavuObject* object = find->MavuObject.Get();
            // Props can stand on the tray too; they get no slot here.
            if (!object || object->IsDestroying() || !object->MavuSave->My_CharacterData) continue;
            shown.push_back(object);
            const glm::vec3 screen = GamePosToScreenPos(world, object->GetNode().WorldPosition());
            slots.push_back({{"UNIQUE_ID", object->MavuSave->My_CharacterData->UNIQUE_ID},
                             {"screen", {screen.x, screen.y}}});
        }
    }
    nlohmann::json characters = nlohmann::json::array();
    for (size_t page = 0; page < track->Characters.size(); ++page) {
        for (const auto& record : track->Characters[page]) {
            // A fresh list for each character, because GetMatchDatas adds the props it finds to
            // it.
            RecordList parents = {record};
            nlohmann::json props = nlohmann::json::array();
            for (const auto& prop : GetMatchDatas(parents, track->TrackProps))
                props.push_back(prop->ObjectID);
            // Compares record pointers: a live object counts as this character when it holds the
            // very record the track stores, not just an equal ObjectID.
            const bool spawned = std::ranges::any_of(
                shown, [&](const MavuObject* object) { return object->MavuSave == record; });
            // What a spawned character carries now is found through the live carrier chain, and
            // its ObjectIDs follow those of the stored props.
            if (spawned) AddLiveRiders(world, record.get(), props);
            characters.push_back({{"UNIQUE_ID", record->My_CharacterData->UNIQUE_ID},
                                  {"ObjectID", record->ObjectID},
                                  {"page", page},
                                  {"spawned", spawned},
                                  {"props", std::move(props)}});
        }
    }
    // Without a tray the slots are empty, no character is spawned, and `lock` depends on the
    // track's two flags alone.
    return {{"open", track->Opened},
            {"lock", track->LOCK || track->PropLock || (tray && tray->LOCK)},
            {"page", track->CurrentActiveGroup},
            {"pages", track->Characters.size()},
            {"sort", int(track->CurrentSort)},
            {"characters", std::move(characters)},
            {"slots", std::move(slots)}};
}

}  // namespace game
