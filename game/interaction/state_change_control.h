#pragma once
// Swaps a prop's picture between a held look, a lying (folded) look and a hanging look, and
// rebuilds its polygon collider to match the picture now shown (clothes).
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;

class StateChangeControl : public MavuFunction {
public:
    // --- authored: sprite paths ------------------------------------------------------------
    std::string SelectionSprite;  // while held
    std::string StackSprite;      // while lying on any base but a hanger
    std::string HangSprite;       // while on a hanger

    engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    engine::Handle<game::FindControl> FindControl;

    // Joins the touch module's pick-up and release lists; looks up the renderer and finder.
    void Start() override;

    // Pick-up: the held look.
    void OnSelection();
    // Release, after the prop was attached: the hanging look on a hanger, else the lying look.
    void Deselection();
    // Replaces the polygon collider on the module's node by one around the picture shown now.
    void RecreateCollider();

private:
    void Show(const std::string& sprite);
};

}  // namespace game
