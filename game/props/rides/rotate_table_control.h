#pragma once
// A turntable: seats go round a ring of points, 2 s from one point to the next, carrying whatever
// is put on it; a rider is hidden while its seat goes from the last point back to the first
// (behind the turntable's middle).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;

class RotateTableControl : public MavuFunction {
public:
    // One moving seat.
    struct PosRef {
        // The point the seat has last passed.
        int CurrentIndex = 0;
        glm::vec3 CurrentPosition{0.0f};
        bool Occupied = false;
    };

    // Seconds a seat takes from one point to the next.
    static constexpr float StepTime = 2;

    // --- authored --------------------------------------------------------------------------
    // Its children, in order, are the ring of points.
    engine::Handle<engine::Node> PositionReference;

    // --- run time --------------------------------------------------------------------------
    std::vector<PosRef> BasePositions;
    engine::Handle<BaseControl> m_BaseControl;
    // The seat of each rider, in the order they came.
    std::vector<std::pair<engine::Handle<FindControl>, int>> AttachedIndex;

    // One seat per point; finds the base; starts the seats going round.
    void Start() override;
    // Seats new riders, frees the seats of those taken off, carries and hides the rest.
    void Update() override;

    // The free seat nearest to the rider, or -1 when every seat is taken.
    int GetGoodInt(const FindControl& fc) const;

private:
    engine::Sequence Loop();
    glm::vec3 Point(int index) const;
};

}  // namespace game
