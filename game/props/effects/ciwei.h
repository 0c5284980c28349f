#pragma once
// The hedgehog: up to three things put on it ride on its back, each in a place of its own
// (the first free one of three), and keep that place until they are taken off.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace game {

class FindControl;

class ciwei : public engine::Component {
public:
    static constexpr int Places = 3;

    engine::Handle<engine::Node> PosRef;  // one child per place on its back

    // The place each rider holds, and which places are free.
    std::vector<std::pair<engine::Handle<FindControl>, int>> Riders;
    std::array<bool, Places> Free{true, true, true};

    void Update() override;
};

}  // namespace game
