#pragma once
// The spade: wherever its blade's tip touches a seed spot, the spot is covered or uncovered, each
// spot it rests on once every 2 s.
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class seedTool : public MavuFunction {
public:
    static constexpr float TipRadius = 0.1f;
    static constexpr float Pause = 2.0f;  // after each spot it turns over

    void Start() override;

private:
    // The blade's tip: the first child node, or the spade's own node without children.
    engine::Node& Tip() const;
    engine::Sequence Digger();
};

}  // namespace game
