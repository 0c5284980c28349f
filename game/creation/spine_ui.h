#pragma once
// The editor's large character: it shows every choice the moment it is made, and holds the
// editor's working state (its controls' numbers and names, and the three indexes below) until
// the selection screen reads it back.
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/creation/character_look.h"

namespace engine {
class UiSkeletonGraphic;
}

namespace game {

class SpineUI : public engine::Component {
public:
    static engine::Handle<SpineUI> Instance;

    // The colours and outfit last applied by the editor.
    int SkinColorIndex = 0;
    int HairColorIndex = 0;
    int SkinIndex = 0;
    // The nine item features by key ("mianju", "maozi", "glasses", "kouzhao", "yanjing",
    // "bizi", "zui", "toufa", "meimao").
    std::map<std::string, AttachmentControl*> Pairs;

    void Awake() override;
    // Binds the skeleton, shows the starting face (eyes, nose, mouth and hair 1, the square
    // head, no eyebrows) in the first colours, then has the editor build its panels.
    void Start() override;
    void OnDestroy() override;

    // Null until started (or when the skeleton would not load).
    CharacterLook* Look() const { return look_.get(); }

    void ChangeSkin(int index);
    void SetSkinColor(glm::vec4 color);
    void SetHairColor(glm::vec4 color);
    glm::vec4 GetHairColor() const;
    // Puts head `head` ("tou" or "tou2") on; the editor's hair buttons show it too.
    void SetHead(const std::string& head);
    std::string GetHead() const;

private:
    std::unique_ptr<CharacterLook> look_;
};

}  // namespace game
