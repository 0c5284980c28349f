#pragma once
// The title's idle play on a skeleton of the title screen: once the opening has played it loops
// Loop on track 0, and every 15 to 30 s the aeroplane flies across once more (Feiji1 on track
// 1). While the title is shown it covers the scene, so the loading service knows it as the
// overlay to hide at the next scene change and the camera stays still. The play stops for good
// when the title is first hidden.
#include <string>

#include "engine/core/component.h"

namespace engine {
class AnimationState;
}  // namespace engine

namespace game {

class OpenScene : public engine::Component {
public:
    static constexpr float MinFlightGap = 15.0f;
    static constexpr float MaxFlightGap = 30.0f;

    // Animations of its own skeleton (a UiSkeletonGraphic on its node).
    std::string Loop = "Loop";
    std::string Feiji1 = "Feiji1";

    // Makes Main's OpeningAnimation (else its own node) the loading service's
    // CurrentShowingObject, queues Loop and starts the flights.
    void Start() override;

private:
    engine::AnimationState* State() const;
    // Feiji1 once on track 1, a random 15 to 30 s, track 1 cleared; over and over.
    engine::Sequence Flights();
};

}  // namespace game
