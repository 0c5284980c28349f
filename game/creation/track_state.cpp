#include "game/creation/track_state.h"

#include "game/creation/character_track.h"
#include "game/creation/track_matching.h"

namespace game {

nlohmann::json TrackState() {
    const CharacterTrack* track = CharacterTrack::Instance.Get();
    if (!track) return nullptr;
    nlohmann::json characters = nlohmann::json::array();
    for (size_t page = 0; page < track->Characters.size(); ++page) {
        for (const auto& record : track->Characters[page]) {
            RecordList parents = {record};
            nlohmann::json props = nlohmann::json::array();
            for (const auto& prop : GetMatchDatas(parents, track->TrackProps))
                props.push_back(prop->ObjectID);
            characters.push_back({{"UNIQUE_ID", record->My_CharacterData->UNIQUE_ID},
                                  {"ObjectID", record->ObjectID},
                                  {"page", page},
                                  {"spawned", false},
                                  {"props", std::move(props)}});
        }
    }
    // The tray is not drawn yet: it stays closed and idle on its first page, in the order
    // characters were last played with, and shows nobody.
    return {{"open", false},
            {"lock", false},
            {"page", 0},
            {"pages", track->Characters.size()},
            {"sort", 0},
            {"characters", std::move(characters)},
            {"slots", nlohmann::json::array()}};
}

}  // namespace game
