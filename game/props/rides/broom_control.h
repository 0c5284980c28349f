#pragma once
// The witch's flying broom: let go away from its home it floats where it was let go and offers a
// seat; whoever sits on it rides along wherever the broom is carried. Let go near its home, or
// picked up with nobody on it, it is an ordinary broom again.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseControl;
class FindControl;
class LayerControl;
class MoveControl;
class TouchControl;

class BroomControl : public MavuFunction {
public:
    // Let go nearer its home than this, it rests.
    static constexpr float HomeReach = 2;
    // It hovers no lower and no higher than this.
    static constexpr float MinHoverY = 0.4f, MaxHoverY = 10;
    // Seconds after the start at which a resting broom hides its seat.
    static constexpr float DisableBaseDelay = 1;

    // --- authored --------------------------------------------------------------------------
    // The floating and the resting picture.
    std::string FloatBroom, NormalBroom;

    // --- run time --------------------------------------------------------------------------
    // The broom's home: where it stood when the room started.
    engine::Handle<engine::Node> DefaultTransform;
    // Where it hovers; zero while it does not hover.
    glm::vec3 TargetPos{0.0f};
    engine::Handle<engine::SpriteRenderer> Sprite;
    engine::Handle<MoveControl> Move;
    engine::Handle<TouchControl> Touch;
    engine::Handle<FindControl> Find;
    engine::Handle<game::BaseControl> Seat;
    engine::Handle<LayerControl> Layer;

    // Makes the home, takes the modules, joins the touch and release callbacks and hides the
    // seat a moment later.
    void Start() override;
    // Keeps a hovering broom where it hovers and a ridden or floating one above the room.
    void Update() override;
    // The home goes with the broom.
    void OnDestroy() override;

    // Picked up: with nobody on the seat it is an ordinary broom again.
    void OnTouch();
    // Let go: a ridden broom hovers where it is; an empty one rests near its home, else floats.
    void OnDetouch();
    // Floating shows the flying picture and the seat; resting shows the broom and lets any rider
    // off.
    void SetFloat(bool floating);
    // A resting broom has no seat; one that has a rider restored onto its seat floats instead.
    void DisableBase();

    bool Floating() const;

private:
    bool Ridden() const;
    glm::vec3 HoverAt() const;
};

}  // namespace game
