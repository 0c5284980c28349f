#pragma once
// The editor's look of a character on a UI skeleton: one attachment control per feature, the
// skin and hair colour slots, the outfit skin and the hair extras. The editor's large character
// (SpineUI) and each selection cell (CharacterPreview) show their character through one.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/characters/attachment_control.h"

namespace engine {
class Skeleton;
}

namespace game {

struct CharacterData;

class CharacterLook {
public:
    // Skeleton asset of the editor's characters.
    static constexpr const char* SkeletonPath = "characters/human.json";
    // The slot of the head ("tou" square, "tou2" round), shown when a record names no head it
    // has.
    static constexpr const char* HeadSlot = "tou";
    static constexpr const char* SquareHead = "tou";

    // Binds the feature controls to `skeleton` (which must outlive the look), emptying their
    // slots, and empties the expression and effect slots the editor never shows.
    explicit CharacterLook(engine::Skeleton& skeleton);

    // Shows every editor field of `data`: items, colours, outfit, head and hair extras.
    void Show(const CharacterData& data);
    // The outfit skin "fushi" + index replaces the current one.
    void ChangeSkin(int index);
    void SetSkinColor(glm::vec4 color);
    void SetHairColor(glm::vec4 color);
    glm::vec4 GetHairColor() const;
    // "maozi40" shows exactly with hair 40, the bow "hudeijie" exactly with hair 24.
    void ShowHairExtras(int hair);

    engine::Skeleton& Skeleton() const { return *skeleton_; }

    AttachmentControl mianju, maozi, glasses, kouzhao, yanjing, bizi, zui, meimao, tou, toufa,
        toufahoumian;

private:
    engine::Skeleton* skeleton_;
};

}  // namespace game
