#pragma once
// A tap toggles a prop between its own picture and another (a lamp on and off), with a sound.
#include <string>

#include "game/core/mavu_function.h"

namespace game {

class SwapSpriteControl : public MavuFunction {
public:
    std::string SwapSprite;  // the other picture
    int SFXindex = -1;       // effect played on each tap; -1 none

    // Remembers the prop's own picture.
    void Awake() override;
    // Joins the prop's taps.
    void Start() override;
    // The tap: plays the sound and shows the other picture.
    void OnClick();
    // Whether the other picture shows; setting it shows that picture without a sound.
    bool Swapped() const;
    void SetSwapped(bool swapped);

private:
    std::string ownSprite_;
};

}  // namespace game
