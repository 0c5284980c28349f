#pragma once
// A door that rises away once every one of its bases holds something: effects and a sound, the
// room behind it shown, then door and base holders float up for 8 s and vanish. It is not saved:
// every visit starts with it shut (and a door whose bases were left filled opens again).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class BaseControl;

class MagicDoor : public engine::Component {
public:
    static constexpr int OpenSound = 66;
    static constexpr float RiseTime = 8.0f;
    static constexpr float RiseSpeed = 1.0f;  // world units per second
    static constexpr float HideBehindDelay = 2.0f;

    // --- authored ----------------------------------------------------------------------------
    // The places that must all be filled; an empty list counts as filled.
    std::vector<engine::Handle<BaseControl>> baseControls;
    // Shown while and after the door opens.
    engine::Handle<engine::Node> BaseBehind;
    engine::Handle<engine::Node> Additive;
    std::vector<engine::Handle<engine::ParticleEmitter>> openEffects;

    bool Opened = false;

    // Hides what stands behind the door 2 s later unless it has opened.
    void Start() override;
    // Opens the door in the frame its last base is filled.
    void Update() override;
    // Hides BaseBehind and Additive unless the door has opened.
    void DisableDoor();
    // Every base holds at least one object.
    bool AllFilled() const;
    engine::Sequence OpenDoor();
};

}  // namespace game
