#pragma once
// Small effects of a resting character: the sleep marks that pulse over a sleeper one after
// another, and a slow breathing swell.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

// On the sleep effect: its three child marks pulse between scale 0 and 1, 0.2 s apart.
class SleepFX : public engine::Component {
public:
    static constexpr float MarkDelay = 0.2f;
    // Starts the marks ("Zloop").
    void OnEnable() override;

private:
    engine::Sequence Zloop();
    engine::Sequence Loop(engine::Handle<engine::Node> mark);
};

// Breathing: after 4 s the node grows for a second, then swells and shrinks by a tenth.
class Huxi : public engine::Component {
public:
    // Starts the breathing ("huxi").
    void OnEnable() override;

private:
    engine::Sequence Breathe();
};

}  // namespace game
