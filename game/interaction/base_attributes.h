#pragma once
// What kind of base a base is: which objects it takes and how they sit on it. Authored.
#include <array>

namespace game {

struct BaseAttributes {
    // Objects that are themselves bases of the same stack type pile up on each other.
    enum class StackType { None = 0, Plate = 1, Book = 2, Coin = 3 };

    bool InheirtLayer = false;  // objects on it are drawn by their carrier's height
    bool BookStand = false;     // standing props stand on it
    bool BrushStand = false;
    bool HaveCover = false;   // front covers are drawn over its contents, which stick out above
    bool IsChair = false;     // characters sit on it, placed by their hip
    bool IsLeftHand = false;  // a character's hands: raised while they hold something
    bool IsRightHand = false;
    bool IsMouth = false;      // takes food only
    bool IsEye = false;        // takes glasses only
    bool IsHanger = false;     // takes hangable objects only
    bool IsBody = false;       // a character's body: takes matching clothes only
    bool IsCloth = false;      // the base of a clothing item: clothes pile onto clothes
    bool IsClothHang = false;  // a clothes hanger
    bool PlantOnly = false;
    bool IsArrow = false;      // takes only objects named with "157", "158" or "159"
    bool IsSeedPlant = false;  // takes seeds only
    bool IsWineShelf = false;  // takes only objects named with "wine"
    bool SmallOnly = false;    // refuses full-size characters

    StackType MyStackType = StackType::None;
    // [InheirtLayer, BookStand, BrushStand], built when the base is created; standing props
    // index it.
    std::array<bool, 3> Parameters{};

    // Fills Parameters from the flags.
    void BuildParameters() { Parameters = {InheirtLayer, BookStand, BrushStand}; }
    // A character's left or right hand.
    bool IsHand() const { return IsLeftHand || IsRightHand; }
};

}  // namespace game
