#pragma once
// A glow that fades out over a second and back in over the next, for as long as it is shown.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class ColorFade : public engine::Component {
public:
    static constexpr float FadeTime = 1.0f;

    // Starts the fading again each time it is shown.
    void OnEnable() override;

private:
    engine::Sequence Fade();
};

}  // namespace game
