#pragma once
// The faces of the 24 human skins and the expressions a face can show: which pieces each
// expression puts into which slots for each skin variant, and the animation it loops.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One skin's face: eye slot "yanjing"E (with "biyan"E closed), eyeball slot "yanqiu"E, mouth
// slot "zui"M (Mouth -1: the skin has no mouth slot of its own).
struct FaceRow {
    std::string_view SkinName;
    int Eye;
    int Mouth;
};
extern const std::array<FaceRow, 24> FaceTable;

// Slot `Slot` shows attachment `Attachment`.
struct FacePiece {
    std::string Slot;
    std::string Attachment;
};

struct ExpressionVariant {
    std::vector<FacePiece> Pieces;
    std::string_view Animation;  // the rig field naming the looped expression animation
};

struct Expression {
    std::string_view Name;
    ExpressionVariant Default, Skin16, Skin6;
    std::vector<FacePiece> AllSkins;  // shown after the variant's pieces
    bool Timed;                       // ends by itself after ExpressionSeconds
};

inline constexpr float ExpressionSeconds = 3.0f;

// Every expression, in table order.
const std::vector<Expression>& Expressions();
// The expression of that exact name, or null.
const Expression* FindExpression(std::string_view name);
// The variant a skin shows: its own for skins 16 and 6, the default for every other.
const ExpressionVariant& VariantFor(const Expression& expression, int skinIndex);
// The default-variant and every-skin expression slots (each one a slot of the human skeleton),
// those of the panel's faces last.
const std::vector<std::string>& ExpressionSlots();
// The slots of the skin 16 and skin 6 variants, in table order.
const std::vector<std::string>& VariantSlots();

}  // namespace game
