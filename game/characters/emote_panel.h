#pragma once
// The expression panel of a room, made when the room starts: a screen canvas of its own holding
// the panel (EmoteControl) with one round button per expression, all hidden until a character
// is tapped.
#include "engine/core/component.h"

namespace game {

class EmotePanel : public engine::Component {
public:
    // Canvases above the room and below the frame's own screens.
    static constexpr int SortOrder = 5;
    // The buttons stand on an arc over the panel's point, in canvas units.
    static constexpr float ArcRadius = 260;
    static constexpr float ButtonSize = 110;

    // Makes the canvas, the panel and its buttons.
    void Awake() override;
};

}  // namespace game
