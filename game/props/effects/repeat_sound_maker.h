#pragma once
// A sound that comes again and again where it stands (a dripping tap), heard while it is in view
// or nearly: a long street does not carry it from one end to the other.
#include "engine/core/component.h"

namespace game {

class RepeatSoundMaker : public engine::Component {
public:
    static constexpr int Sound = 78;
    static constexpr float Every = 1.333f;
    // From the camera, along the room: half a wide view (9.6 units) and a little more.
    static constexpr float HearingDistance = 12.0f;

    void Start() override;
    // Near enough to the room's camera; always without a camera.
    bool Heard() const;
};

}  // namespace game
