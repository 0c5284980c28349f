#pragma once
// A 4 s bob with a matching glow (a firefly, a spirit): its sprite brightens and fades as it
// rises and sinks a little about its place.
#include "engine/core/component.h"

namespace game {

class FadeSpirit : public engine::Component {
public:
    static constexpr float TurnSpeed = 90;  // degrees of phase per second
    static constexpr float Rise = 0.1f;

    float Phase = 0;  // degrees, below 360

    void Update() override;
};

}  // namespace game
