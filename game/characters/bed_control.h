#pragma once
// A bed: a character put into it is turned to lie down and falls asleep, with the sleep sound
// and sleep marks over the bed (a coffin lets it sleep silently); taken out, it wakes. A bed sits
// on the node of the base it serves, so a bunk bed has one for each of its beds; a bed with a
// pillow then lays the sleeper along its mattress with the head on the pillow.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class BaseControl;
class SpineControl;
class SpineControlAiRen;

class BedControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // The lying rotation: angles in degrees about x, y and z.
    glm::vec3 TargetAngle{0.0f};
    // Whether the sleeper is laid on the pillow; otherwise it lies where it was let go.
    bool HasPillow = false;
    // In the base's own coordinates: x is where the top of the sleeper's head rests, y the line
    // its body lies along (low enough for the blanket to cover it).
    glm::vec2 Pillow{0.0f};

    // --- run time --------------------------------------------------------------------------
    // The bed's base: the base on the bed's own node, else the bed's first base.
    engine::Handle<game::BaseControl> BaseControl;
    // The rig of the character in the bed (at most one is set); null when the bed is empty.
    engine::Handle<game::SpineControl> SpineControl;
    engine::Handle<game::SpineControlAiRen> SpineControlAiren;
    glm::quat m_TargetAngle{1, 0, 0, 0};

    // Degrees per second the sleeper turns to lie down.
    static constexpr float TurnSpeed = 360;
    // The sleep marks stand this far up and to the right of the bed.
    static constexpr float MarksOffset = 1.5f;

    // Converts the lying rotation.
    void Awake() override;
    // Finds the bed's base.
    void Start() override;
    // Wakes a sleeper whose bed has emptied; lays down a character that has just been put in.
    void Update() override;

private:
    engine::Sequence Rotate();
    // Moves the lying sleeper so that its head touches the pillow and its body lies on its line.
    void LayOnPillow(engine::Node& lying, const engine::SkeletonRenderer& mesh) const;
};

}  // namespace game
