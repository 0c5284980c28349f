#pragma once
// Every prop answers a tap: it gives a little squash-and-stretch jiggle and, unless something
// else of the prop already answers the tap (a lamp lighting, a door opening), knocks with the
// sound of what it is made of.
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class TapAnswer : public MavuFunction {
public:
    enum class MaterialType { Wood, China, Fruit, Cloth, Metal, Glass };

    // --- authored --------------------------------------------------------------------------
    MaterialType Material = MaterialType::Wood;
    // How far the jiggle stretches the prop upwards (0.08 is a small wobble; a cat stretching
    // reaches further).
    float Stretch = 0.08f;

    // The jiggle's length, seconds, and how often it swings in that time.
    static constexpr float JiggleSeconds = 0.45f;
    static constexpr float JiggleSwings = 2.5f;

    // The sound effect of a material.
    static int SoundOf(MaterialType material);

    // Joins the prop's taps.
    void Start() override;
    // The tap: the jiggle, and the material's sound when nothing else answers.
    void OnTap();

private:
    engine::Sequence Jiggle();
};

}  // namespace game
