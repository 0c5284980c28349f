#pragma once
// The names the game's code looks for in content — object names, base and finder keys, the
// numbers in template names, a skeleton bone — written once, here. A content test checks that
// every name marked as shipped still occurs under content/, so renaming a prop or a key in
// content cannot quietly switch a rule off. (Skeleton slot and animation names have their own
// tables beside the rigs; content/characters/NAMES.md lists them.)
#include <array>
#include <string_view>
#include <vector>

namespace game::content_names {

// A base with this BaseKey is ranked by its own draw order when picked, not by its cover's
// (the fishing pond, whose fish swim under the water's cover).
inline constexpr std::string_view FishKey = "fish";

// Objects with these names keep their inner bases usable while their lids are closed.
inline constexpr std::string_view Pot = "Pot";
inline constexpr std::string_view WoodPot = "woodPot";

// An IsWineShelf base takes only objects whose name contains this.
inline constexpr std::string_view WineTag = "wine";
// An IsArrow base takes only objects whose name contains one of these template numbers.
inline constexpr std::array<std::string_view, 3> ArrowTags = {"157", "158", "159"};

// The gem holders of the witch's magic door (BaseKey) and the sound each plays when its gem
// arrives.
struct GemKey {
    std::string_view Key;
    int Sound;
};
inline constexpr std::array<GemKey, 3> GemKeys = {{{"gem1", 63}, {"gem2", 64}, {"gem3", 65}}};

// Objects under a node of this name belong to the room's layout and are never saved.
inline constexpr std::string_view UnsavedParent = "Saveable";

// The hip bone of both character skeletons: a seated character is placed by it.
inline constexpr std::string_view HipBone = "bone";

// The FindKey of the dwarfs' clothes and bases: their pictures come from the dwarf folders.
inline constexpr std::string_view DwarfKey = "airen";

// Food named with these leaves that expression on whoever eats it.
inline constexpr std::string_view DazedFoodTag = "daizhi";
inline constexpr std::string_view SadFoodTag = "shangxin";

// A bed with this name lets its sleeper sleep without snoring or sleep marks.
inline constexpr std::string_view SilentBed = "coffin";

// Worn things named with these make the wearer's face: bubbles and dizziness.
inline constexpr std::string_view BubbleWornTag = "9";
inline constexpr std::string_view DizzyWornTag = "11";

// The node of a character's head, where the blower is heard (ChuiSFX).
inline constexpr std::string_view HeadNode = "Head";
// The physics layer of bases.
inline constexpr std::string_view BaseLayer = "Base";

// One name the code matches, for the content test.
struct ContentName {
    std::string_view Text;
    // Shipped content has it today; the others wait for the props of rooms still to come.
    bool Shipped;
};
// Every name above.
const std::vector<ContentName>& AllContentNames();

}  // namespace game::content_names
