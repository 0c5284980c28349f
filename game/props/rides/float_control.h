#pragma once
// Water (the pond, a bath): whatever comes to rest on it bobs up and down for as long as it
// stays, with a ripple drawn around its foot. Sits on the water's object next to its base.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;
class LayerControl;
class MoveControl;

class FloatControl : public MavuFunction {
public:
    // One object on the water.
    struct floatStruct {
        // Phase of the bobbing in degrees; 0 when the object arrives.
        float Angle = 0;
        // The rest position the object bobs around.
        glm::vec3 ArrivedPos{0.0f};
        // The object has come to rest on the water and bobs.
        bool Arrived = false;
        engine::Handle<engine::Node> Ripple;
        // The object's drawing order, once a ripple exists.
        engine::Handle<LayerControl> TargetLayer;
        // The object's own covered base (its contents are drawn over it), or null.
        engine::Handle<game::BaseControl> CoverBase;
    };

    // --- authored --------------------------------------------------------------------------
    // Degrees per second of the bobbing's phase.
    float FloatSpeed = 180;
    // Height of the bobbing in world units.
    float frequency = 0.07f;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    // The floaters in the order they came onto the water, keyed by their movers.
    std::vector<std::pair<engine::Handle<MoveControl>, floatStruct>> Floaters;

    // Objects wider than this get no ripple.
    static constexpr float MaxRippleWidth = 11;
    // The ripple picture's size at scale 1 (world units), and the object width it fits.
    static constexpr glm::vec2 RippleSize{11, 1.92f};
    static constexpr float RippleFitWidth = 11.01f;
    // Seconds between an object coming to rest and its ripple showing.
    static constexpr float RippleDelay = 0.2f;
    // The splash as an object lands on the water.
    static constexpr int SplashSound = 33;

    // Finds the water's base.
    void Start() override;
    // Takes in new floaters, lets go of those taken off, bobs the rest.
    void Update() override;
    // The ripples go with the water.
    void OnDisable() override;

    // The floater moved by `mc` now rests at `newPos`; nothing for any other object.
    void ResetArrivePos(MoveControl& mc, const glm::vec3& newPos);
    // Draws the ripple at the foot of the floater moved by `mc`: nothing when it has left the
    // water, already has one, or is too wide.
    void CreateRipple(MoveControl& mc);

    // The entry of the floater moved by `mc`, or null.
    floatStruct* Floater(const MoveControl& mc);

private:
    engine::Sequence DelayCreate(engine::Handle<MoveControl> mc);
};

}  // namespace game
