#pragma once
// A sink: a tap on it turns the running water on or off. The first tap also fills the basin,
// whose water then stays. While the water runs, its sound loops.
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/props/liquids/liquid_shape.h"

namespace game {

class SinkControl : public engine::Component {
public:
    static constexpr int RunningSound = 36;
    static constexpr float StartWidth = 0.3f, FillSeconds = 1.0f;

    // --- authored --------------------------------------------------------------------------
    // The water in the basin (may be none) and the running water.
    engine::Handle<engine::Node> ActiveAlways;
    engine::Handle<engine::Node> ObjectTurn;

    // --- run time --------------------------------------------------------------------------
    float TargetWidth = 0.0f, TargetHeight = 0.0f;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
    bool On = false;

    void Start() override;
    // The running water's sound loops only while the sink is in the room.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Opens or closes the tap.
    void Turn();

private:
    void StopSound();
    LiquidShape basin_;
    engine::Handle<engine::Node> sound_;
};

}  // namespace game
