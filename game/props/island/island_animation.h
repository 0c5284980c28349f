#pragma once
// The island's own play on its skeleton: an idle loop all the time and, now and then, a slow
// extra (the little aeroplane that flies round it). The stars and the sun's blinking and laughing
// faces start hidden; the idle loop and the day and night changes show them. With the rooms'
// motion off, the island keeps still but for its day and night.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class IslandAnimation : public MavuFunction {
public:
    // Slots of the island's skeleton the game shows and hides by name.
    static constexpr std::string_view StarsSlot = "xingxing";
    static constexpr std::string_view BlinkSlot = "biyan";
    static constexpr std::string_view LaughSlot = "daxiao";
    static constexpr int IdleTrack = 1;
    static constexpr int ExtraTrack = 10000;
    static constexpr float ExtraTimeScale = 0.25f;
    static constexpr float ExtraPauseMin = 15.0f, ExtraPauseMax = 30.0f;

    // Entry 0 loops all the time; entry 1 is the occasional extra.
    std::vector<std::string> LoopAnimations;

    // The idle loop starts and the hidden slots are emptied.
    void Start() override;
    // Every enabling starts the occasional extra again.
    void OnEnable() override;

    // The skeleton this plays on (on its own node); null when it has none.
    engine::SkeletonRenderer* Skeleton() const;

private:
    engine::Sequence Feiji();
};

}  // namespace game
