#pragma once
// A log for the hearth: let go in the fire, it is burnt up with a puff and gone for good (the
// room file no longer has it).
#include <glm/glm.hpp>

#include "game/core/mavu_function.h"

namespace game {

class fireWood : public MavuFunction {
public:
    // A log let go nearer than this to the fire (in three dimensions) burns.
    static constexpr float FireReach = 1.0f;

    // --- authored --------------------------------------------------------------------------
    // Where the fire burns.
    glm::vec3 FirePoint{-44.06f, 2.855f, 50.0f};

    // Joins the release callbacks of the log's TouchControl.
    void Start() override;
    // The log was let go: in the fire, it burns.
    void Release();
};

}  // namespace game
