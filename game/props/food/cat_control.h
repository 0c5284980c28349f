#pragma once
// The witch's cat: idle animations on their own random timers, a meow when touched, the mouth
// open while food or a drink is held to it, and a chew with a little effect for each thing it
// eats (the eating itself is the mouth's EatControl).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/characters/attachment_control.h"
#include "game/core/mavu_function.h"

namespace game {

class CatControl : public MavuFunction {
public:
    static constexpr int MeowSound = 27;
    static constexpr float EatTimeScale = 2.0f, EatFXSeconds = 1.0f;
    // The mouth slot and its two looks.
    static constexpr const char* MouthSlot = "maozui1";
    static constexpr const char* ClosedMouth = "maozui1";
    static constexpr const char* OpenMouth = "maozuichidx";

    // --- authored --------------------------------------------------------------------------
    engine::Handle<engine::SkeletonRenderer> SkeletonAnimation;
    // Idle animation i plays on track i, at least AnimationGaps[i] seconds apart and at most
    // twice that; it may loop when Loopables[i] is not 0. The three lists have one length.
    std::vector<std::string> RandomAnimations;
    std::vector<int> AnimationGaps;
    std::vector<int> Loopables;
    // The chewing animation, on the first track above the idle ones.
    std::string Eat;
    engine::TemplateRef EatFX;

    // --- run time --------------------------------------------------------------------------
    std::unique_ptr<AttachmentControl> Mouth;

    // Binds the mouth slot and closes the mouth.
    void Awake() override;
    // Meows at a touch and at a tap.
    void Start() override;
    // Starts every idle animation's timer.
    void OnEnable() override;

    void SetMouth(bool open);
    // One thing eaten: the chew starts again, with one effect.
    void PlayEat();
    void Scream();

private:
    engine::Sequence RandomlyPlayAnimation(size_t i);
    int EatTrack() const { return int(RandomAnimations.size()); }
    engine::AnimationState* State() const;
    bool listening_ = false;
    // The idle timers draw from a generator of their own, so the cat does not shift the room's
    // other random choices (who blinks when) and runs still replay exactly.
    engine::Random idleRandom_;
};

}  // namespace game
