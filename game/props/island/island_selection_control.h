#pragma once
// A house on the island: a tap leaves the street for the house's room, through the same scene
// change as the street's doors (the street is saved, the bar rolled up), and the house gives a
// little shake on the island's skeleton.
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class IslandSelectionControl : public MavuFunction {
public:
    static constexpr int Sound = 8;
    static constexpr int ShakeTrack = 3;

    // The room the house leads to.
    int SceneIndex = 2;
    // The island's skeleton, and the house's shake on it (empty: the house does not shake).
    engine::Handle<engine::SkeletonRenderer> IslandAnimation;
    std::string HouseAnim;

    // Registers Click with the house's TouchControl.
    void Start() override;
    // The tap: unless a scene change runs, the sound and the change; the shake in any case.
    void Click();

private:
    engine::Sequence HouseShake();
};

}  // namespace game
