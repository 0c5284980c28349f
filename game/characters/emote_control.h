#pragma once
// The expression panel: opened over a clicked character, its buttons appear one by one, and a
// press on one shows that expression on the character and closes the panel. A touch far from the
// panel closes it too.
#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class SpineControl;

class EmoteControl : public engine::Component {
public:
    // The scene's panel, or null.
    static EmoteControl* Instance();

    // The expressions of the panel's buttons, by button index: smiling, star eyes, drooling,
    // frightened, crying, angry, unwell.
    static constexpr std::array<std::string_view, 7> ButtonExpressions = {
        "xiao", "xingxingyan", "chan", "jingkong", "ku", "shengqi", "nanshou"};
    // Seconds between two buttons appearing or disappearing.
    static constexpr float ButtonStep = 0.1f;
    // A touch farther than this from the panel (pixels, in x or y) closes it.
    static constexpr float CloseDistance = 500;

    bool Active = false;   // open
    bool Showing = false;  // buttons are being switched on or off
    engine::Handle<SpineControl> CurrentSpine;

    void Awake() override;
    void OnDestroy() override;
    // Keeps the open panel 3 units above its character.
    void Update() override;

    // Opens (at `headPos`, screen pixels) or closes the panel for `rig`; ignored while the
    // buttons are still appearing or disappearing, or when it is already so.
    void SetActive(bool active, const glm::vec3& headPos, SpineControl* rig);
    // Button `index` shows its expression on the panel's character and closes the panel; other
    // indices do nothing.
    void SetEmote(int index);
    // A touch at `inputPos` (screen pixels): far from the panel it closes it.
    void EmoteCheck(const glm::vec3& inputPos);

private:
    engine::Sequence SetActiveHelper();
};

}  // namespace game
