#pragma once
// The island's sun: a tap turns day into night (the sun sets behind the island and the moon
// rises) or back, and the room's light fades to match over the same time. Each change plays on a
// track of its own above the last one; once it has finished, the track before it is cleared, so
// changes never pile up. The street's sky follows the island's day, and the other way round.
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class IslandAnimation;

class IslandSunControl : public MavuFunction {
public:
    static engine::Handle<IslandSunControl> Instance;
    static constexpr int FirstTrack = 2;

    // --- authored --------------------------------------------------------------------------
    engine::Handle<engine::SkeletonRenderer> Island;
    std::string SunToMoon, MoonToSun;
    engine::Handle<game::IslandAnimation> IslandAnimation;

    // --- run time --------------------------------------------------------------------------
    bool IsDay = true;
    // A change of day and night is running.
    bool Transiting = false;
    // The track the next change plays on.
    int counter = FirstTrack;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The tap: ignored while a change runs (here or in the sky); otherwise day and night change,
    // the light fading with the animation (at once when the sun is hidden).
    void OnClick();
    // The sky changed to `day`: the island changes with it, leaving the light to the sky.
    void Follow(bool day);
    // Shows `day` at once, as the room was left: the island's pose and the light.
    void SetDay(bool day);

private:
    // Plays the change on the next track and toggles IsDay; returns the seconds it lasts.
    float Change();
    engine::Sequence ColorLerp(float time);
    engine::Sequence WaitTransit(float time);
};

}  // namespace game
