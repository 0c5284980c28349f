#pragma once
// A pot cover: put on a pot (an object named "Pot"), it sits exactly on its rim, drawn in front
// of what is in the pot, and stays there however the pot is carried.
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class FindControl;
class LayerControl;
class MoveControl;

class Potcover : public MavuFunction {
public:
    // --- run time --------------------------------------------------------------------------
    engine::Handle<FindControl> m_Find;
    engine::Handle<LayerControl> m_Layer;
    engine::Handle<MoveControl> m_Move;

    // Finds the cover's finder, draw order and mover.
    void Start() override;
    // On a pot, keeps the cover on its rim.
    void Update() override;
};

}  // namespace game
