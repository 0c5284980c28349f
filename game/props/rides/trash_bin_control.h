#pragma once
// The trash bin: a prop dropped into it rises above the bin, sinks into it while shrinking and
// is gone, from the room and from its room file. A character is never taken, nor anything that
// carries one.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;
class MoveControl;

class TrashBinControl : public MavuFunction {
public:
    // Units above the bin a prop rises to before it sinks.
    static constexpr float RiseHeight = 2;
    // Within this of the top it starts to sink.
    static constexpr float TopReach = 0.1f;
    // Scale lost per second while sinking.
    static constexpr float ShrinkSpeed = 5;
    static constexpr float GoneScale = 0.01f;
    static constexpr int ClunkSound = 7;

    // --- authored --------------------------------------------------------------------------
    // A prop that has sunk below this is finished (may be absent).
    engine::Handle<engine::Node> LowPoint;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    // The props being taken, in the order they came: false while rising, true while sinking.
    std::vector<std::pair<engine::Handle<MoveControl>, bool>> Trashes;
    glm::vec3 UpPos{0.0f};

    // Finds the bin's base.
    void Start() override;
    // Takes in new props, lets go of those taken out, raises, sinks and finishes the rest.
    void Update() override;

    // The object on the bin, or anything it carries, is a character.
    static bool HoldsCharacter(const FindControl& find);

private:
    void Finish(MoveControl& mc);
};

}  // namespace game
