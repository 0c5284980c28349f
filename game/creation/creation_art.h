/*
 * Holds resource paths as constants for the code that lays out the screen, so a renamed picture is
 * changed here alone. They are inline constexpr pointers to literals, so they need no start-up
 * work and stay valid for the whole run.
 */
#pragma once
// Pictures of the character selection screen and of the editor's buttons (drawn by
// tools/art/build_creation_art.py).

namespace game::creation_art {

inline constexpr const char* Backdrop = "art/creation/backdrop.svg";
inline constexpr const char* NewCell = "art/creation/cell_new.svg";
inline constexpr const char* FilledCell = "art/creation/cell_filled.svg";
inline constexpr const char* Back = "art/creation/back.svg";
inline constexpr const char* Panel = "art/creation/panel.svg";
inline constexpr const char* Tab = "art/creation/tab.svg";
inline constexpr const char* PageTab = "art/creation/page_tab.svg";
inline constexpr const char* Item = "art/creation/item.svg";
inline constexpr const char* ItemSelected = "art/creation/item_selected.svg";
inline constexpr const char* Swatch = "art/creation/swatch.svg";
// Laid over a swatch as its first child and made deaf to presses, so a click on the ring still
// reaches the colour button.
inline constexpr const char* SwatchRing = "art/creation/swatch_ring.svg";
inline constexpr const char* Palette = "art/creation/palette.svg";
inline constexpr const char* Enter = "art/creation/enter.svg";
inline constexpr const char* None = "art/creation/none.svg";
inline constexpr const char* Dice = "art/creation/dice.svg";

}  // namespace game::creation_art
