#pragma once
// Outlines of content pictures traced offline, for the polygon colliders written into templates:
// the same tracing, at the same scale, that the game uses when a prop changes its look, so a
// collider is the same before and after.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/bounds2d.h"
#include "engine/render/outline.h"

namespace game {

// The scale the game traces sprites at (see game/scenes/game_setup.cpp).
inline constexpr float kOutlinePixelsPerUnit = 50.0f;

struct PictureOutline {
    std::vector<engine::OutlinePath> Paths;  // around the picture's centre, y up, world units
    std::string Error;                       // names the picture and what is wrong

    bool Ok() const { return Error.empty(); }
    // The box around every path (the outline's "bounds"); paths must not be empty.
    engine::Bounds2D Bounds() const;
};

// Traces the picture at `sprite` (relative to `contentRoot`), simplified to a few dozen points.
// A picture without solid pixels gives its rectangle; one that cannot be read gives an error.
PictureOutline TraceContentPicture(const std::filesystem::path& contentRoot,
                                   const std::string& sprite);

}  // namespace game
