#pragma once
// The title's opening picture: while it is shown it covers the scene, so the loading service
// knows it as the overlay to hide at the next scene change and the camera stays still.
#include "engine/core/component.h"

namespace game {

class OpenScene : public engine::Component {
public:
    // Makes its node the loading service's CurrentShowingObject.
    void Start() override;
};

}  // namespace game
