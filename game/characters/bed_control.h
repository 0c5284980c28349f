#pragma once
// A bed: a character put into it is turned to lie down and falls asleep, with the sleep sound
// and sleep marks over the bed (a coffin lets it sleep silently); taken out, it wakes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class SpineControl;
class SpineControlAiRen;

class BedControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // The lying rotation: angles in degrees about x, y and z.
    glm::vec3 TargetAngle{0.0f};

    // --- run time --------------------------------------------------------------------------
    // The bed's base: the first base of the bed.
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
};

}  // namespace game
