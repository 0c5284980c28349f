#pragma once
// The planter tool: brought to the potted plant it makes it grow, with a shake.
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class PlantPlanter : public MavuFunction {
public:
    static constexpr float ShakeSpeed = 45.0f;  // degrees per second, both ways
    static constexpr float ShakeAngle = 30.0f;
    static constexpr float PastUpright = 270.0f;  // a wrapped angle this large has passed 0

    // The tool in the room shown, or null.
    static engine::Handle<PlantPlanter> Instance;

    // The tool's working tip.
    engine::Handle<engine::Node> FixerPos;

    void Awake() override;
    void OnDestroy() override;

    // Starts a shake (a running one starts over).
    void ShakeB();
    // The tip, or the tool's own node without one.
    engine::Node& Tip() const;

private:
    engine::Sequence Shake();
};

}  // namespace game
