#pragma once
// The sizes a character can have, as the scale of its node. Characters are authored at their
// normal size, scale 1; a shrunk person and a grown dwarf keep the proportions the game's sizes
// were chosen with (a normal 0.7 against 0.5 and 0.9), so that a shrinking or growing potion
// shows and a restoring one gives back exactly the character that was made.
namespace game {

inline constexpr float NormalCharacterScale = 1.0f;
inline constexpr float ShrunkHumanScale = NormalCharacterScale * 0.5f / 0.7f;
inline constexpr float GrownDwarfScale = NormalCharacterScale * 0.9f / 0.7f;

}  // namespace game
