#pragma once
// A tap shows another picture for 2 s in place of its own (a flower that opens), then its own
// again; taps during those 2 s do nothing.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ActiveForSeconds : public engine::Component {
public:
    static constexpr float ShowTime = 2.0f;
    static constexpr int Sound = 42;

    engine::Handle<engine::SpriteRenderer> SwapSprite;  // hidden until a tap
    int SFXindex = -1;                                  // not -1: the tap plays Sound

    // Joins the object's taps and hides SwapSprite.
    void Start() override;
    // Ends a run: switched on again it shows its own picture and answers the next tap.
    void OnDisable() override;
    void OnClick();
    bool Running() const { return IsInvoking("SwapBack"); }

private:
    void Show(bool swapped);
};

}  // namespace game
