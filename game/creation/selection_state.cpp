/*
 * Reads the selection controller and the editor and copies what they hold into one JSON object,
 * changing neither. The controller must exist for there to be a result; the editor is optional and
 * affects only the panel entry.
 */
#include "game/creation/selection_state.h"

#include "game/creation/character_creation.h"
#include "game/creation/character_selection_ctrl.h"

namespace game {

nlohmann::json SelectionState() {
    const CharacterSelectionCtrl* selection = CharacterSelectionCtrl::Instance.Get();
    // Becomes a JSON null, not a null pointer.
    if (!selection) return nullptr;
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < CharacterSelectionCtrl::MaxCharacters; ++i) {
        // Datas may be shorter than the number of slots; a place past its end and a null entry
        // both count as empty.
        const CharacterData* look =
            size_t(i) < selection->Datas.size() ? selection->Datas[size_t(i)].get() : nullptr;
        slots.push_back({{"index", i},
                         {"empty", look == nullptr},
                         {"UNIQUE_ID", look ? nlohmann::json(look->UNIQUE_ID) : nullptr},
                         {"IsAiRen", look ? nlohmann::json(look->IsAiRen) : nullptr}});
    }
    // A panel is open only while the editor shows.
    nlohmann::json panel = nullptr;
    if (const CharacterCreation* editor = CharacterCreation::Instance.Get();
        editor && editor->ActiveIndex >= 0 && selection->InEditor())
        panel = CharacterCreation::PanelNames[size_t(editor->ActiveIndex)];
    return {{"view", selection->InEditor() ? "editor" : "selection"},
            {"current", selection->CurrentIndex},
            {"slots", std::move(slots)},
            {"panel", panel}};
}

}  // namespace game
