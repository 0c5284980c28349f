#pragma once
// A tile of the sliding puzzle: a tap passes its number to the puzzle.
#include "engine/core/component.h"

namespace game {

class PuzzleCallback : public engine::Component {
public:
    int Index = 0;  // the tile's number

    void Start() override;
    void Callback();
};

}  // namespace game
