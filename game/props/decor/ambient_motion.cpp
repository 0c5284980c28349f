/*
 * Moves a node along a sine wave by scale, height or angle, according to Motion. Start stores the
 * resting pose and a phase; Update works out the pose for the current time from those stored
 * values, never from the previous frame, so errors do not add up. While RoomMotionOn is false the
 * node keeps the pose it last had.
 */
#include "game/props/decor/ambient_motion.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/room_motion.h"

namespace game {

namespace {
constexpr float TwoPi = 6.2831853f;
}  // namespace

void AmbientMotion::Start() {
    engine::Node& node = GetNode();
    restPosition_ = node.LocalPosition();
    restScale_ = node.LocalScale();
    restAngle_ = node.LocalEulerZ();
    // The world x picks the phase, kept within one turn: x = 2 gives 3.4, x = 4 gives 6.8 less a
    // full turn, about 0.52. Pieces at the same x, or mirrored about 0, swing together.
    phase_ = std::fmod(std::abs(node.WorldPosition().x) * 1.7f, TwoPi);
}

void AmbientMotion::Update() {
    // A Period of zero or less means no motion, and keeps the division below from a zero divisor.
    if (Period <= 0 || !RoomMotionOn()) return;
    engine::Node& node = GetNode();
    const float t = float(GetWorld().Time().Now) * TwoPi / Period + phase_;
    const float wave = std::sin(t);
    switch (Motion) {
        case MotionType::Flicker: {
            // Two waves out of step give an uneven, lively flame.
            const float flame = 0.65f * wave + 0.35f * std::sin(2.7f * t + 1.3f);
            // The two weights add up to 1, so flame stays within -1 and 1. At 1 with Amplitude
            // 0.06 the height is times 1.06 and the width times 0.976: taller means thinner.
            node.SetLocalScale({restScale_.x * (1 - 0.4f * Amplitude * flame),
                                restScale_.y * (1 + Amplitude * flame), restScale_.z});
            break;
        }
        case MotionType::Bob:
            node.SetLocalPosition(restPosition_ + glm::vec3(0, Amplitude * wave, 0));
            break;
        case MotionType::Sway:
            node.SetLocalEulerZ(restAngle_ + Amplitude * wave);
            break;
        case MotionType::Breathe:
            // Unlike the flicker, width and height grow together, the width by half as much: 1.03
            // against 1.06 at the peak with Amplitude 0.06.
            node.SetLocalScale({restScale_.x * (1 + 0.5f * Amplitude * wave),
                                restScale_.y * (1 + Amplitude * wave), restScale_.z});
            break;
    }
}

namespace {
const bool registered = [] {
    using M = AmbientMotion::MotionType;
    engine::RegisterEnum<M>(
        "AmbientMotion.MotionType",
        {{"Flicker", M::Flicker}, {"Bob", M::Bob}, {"Sway", M::Sway}, {"Breathe", M::Breathe}});
    return engine::RegisterComponent<AmbientMotion>("AmbientMotion", [](auto& type) {
        type.Field("Motion", &AmbientMotion::Motion)
            .Field("Amplitude", &AmbientMotion::Amplitude)
            .Field("Period", &AmbientMotion::Period);
    });
}();
}  // namespace

}  // namespace game
