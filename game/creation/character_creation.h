#pragma once
// The character editor of the selection scene, and the palettes that give a character's colour
// indexes their meaning.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace game {

class CharacterCreation : public engine::Component {
public:
    // Colour index → colour; each channel a whole number of 255ths, alpha 1. Skin colours 0 and
    // 15 are the same colour on two buttons.
    static const std::array<glm::vec4, 22> SkinColors;
    static const std::array<glm::vec4, 25> HairColors;
    // Colour index → 1-based position of its button among the palette's buttons.
    static const std::array<int, 22> SkinColorOrder;
    static const std::array<int, 25> HairColorOrder;
    // Hair styles with a back part ("toufahoumian" + style).
    static constexpr std::array<int, 7> houmianHairs = {19, 20, 21, 27, 35, 36, 40};
    // Hair styles whose button shows an accessory picture.
    static constexpr std::array<int, 3> peishiHairs = {8, 9, 24};
};

}  // namespace game
