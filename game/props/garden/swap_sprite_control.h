#pragma once
// A tap toggles a prop between its own picture and another (a lamp on and off), with a sound.
// Parts that belong to one of the two looks (the sitting cat's tail) show only with it.
#include <string>
#include <vector>

#include "engine/core/object.h"

#include "game/core/mavu_function.h"

namespace game {

class SwapSpriteControl : public MavuFunction {
public:
    std::string SwapSprite;                                  // the other picture
    int SFXindex = -1;                                       // effect played on each tap; -1 none
    std::vector<engine::Handle<engine::Node>> OwnLookParts;  // shown with the own picture only
    std::vector<engine::Handle<engine::Node>> SwappedLookParts;  // shown with the other only

    // Remembers the prop's own picture.
    void Awake() override;
    // Joins the prop's taps and shows the parts of the look it starts with.
    void Start() override;
    // The tap: plays the sound and shows the other picture.
    void OnClick();
    // Whether the other picture shows; setting it shows that picture (and its parts) without a
    // sound.
    bool Swapped() const;
    void SetSwapped(bool swapped);

private:
    std::string ownSprite_;
};

}  // namespace game
