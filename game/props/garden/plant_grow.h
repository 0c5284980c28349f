#pragma once
// The potted plant that grows when the planter tool's tip is brought to it: the tool shakes and
// half a second later the plant shows its next stage with a burst of sparkles and a sound, at
// most once every 3 s, up to its last stage. Its stage is kept in the garden beds file.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PlantGrow : public MavuFunction {
public:
    static constexpr int LastStage = 3;
    static constexpr float Reach = 0.8f;       // the planter's tip is closer than this
    static constexpr float WindowTime = 3.0f;  // between two growths
    static constexpr float GrowDelay = 0.5f;   // from the touch to the growth
    static constexpr int GrowSound = 71;

    // The potted plant of the room shown, or null.
    static engine::Handle<PlantGrow> Instance;

    // --- authored ----------------------------------------------------------------------------
    engine::Handle<engine::ParticleEmitter> growEffect;
    // One per stage, 0 to LastStage; only the current stage's is shown.
    std::vector<engine::Handle<engine::SpriteRenderer>> StageSprites;

    // --- run time ----------------------------------------------------------------------------
    int GrowStage = 0;
    bool GrowWindow = true;  // growing is allowed now

    void Awake() override;
    // Takes up the saved stage and starts watching for the planter.
    void Start() override;
    void OnDestroy() override;

    bool CanGrow() const { return GrowWindow && GrowStage < LastStage; }
    // Reopens the growing window (called 3 s after a growth begins).
    void ResetWindow() { GrowWindow = true; }

private:
    engine::Sequence M_Update();
    void ShowStage();
};

}  // namespace game
