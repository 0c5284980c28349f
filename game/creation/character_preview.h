#pragma once
// A stored character drawn whole in a selection cell. It binds its skeleton when it first
// becomes active, so a cell shown later (or a look given while hidden) is still drawn.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "game/creation/character_data.h"
#include "game/creation/character_look.h"

namespace game {

class CharacterPreview : public engine::Component {
public:
    void OnEnable() override;

    // Shows `data` now, or as soon as the preview is active.
    void UpdateCharacter(const CharacterData& data);
    void ChangeSkin(int index);
    void SetSkinColor(glm::vec4 color);
    void SetHairColor(glm::vec4 color);

    // Null until the preview has been active once.
    CharacterLook* Look() const { return look_.get(); }

private:
    bool SetUp();

    std::unique_ptr<CharacterLook> look_;
    std::optional<CharacterData> pending_;
};

}  // namespace game
