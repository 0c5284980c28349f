#pragma once
// A container whose doors are a skeleton: opening and closing play its animations, its shelves
// (and what stands on them) vanish while the doors move, and extra objects appear once it is
// open. It follows the container's OpenControl, which shows the looks as authored.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class OpenControl;

class OpenAnimationControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    engine::Handle<engine::SkeletonRenderer> SkeletonAnimation;
    int32_t TrackIndex = 0;
    // Animation names; without a closing one the opening one plays backwards to close.
    std::string OpenAnimation;
    std::string CloseAnimation;
    float AnimationSpeed = 1.0f;
    // Whether finishing waits for the animation, and how much longer.
    bool DelayOpen = true;
    bool DelayClose = true;
    float OpenTimerOffset = 0.0f;
    float CloseDelayOffset = 0.0f;
    // Shown once opened, hidden once closed.
    std::vector<engine::Handle<engine::Node>> AdditionalObjects;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<OpenControl> Oc;
    // The shelves taken out of the open look while the doors move.
    std::vector<engine::Handle<engine::Node>> BaseSaves;

    // Follows the container's opening and closing; the doors start closed.
    void Start() override;

    void Open();
    void Close();
    // Put the shelves back (shown after opening, hidden after closing); with `invoke` the extra
    // objects follow.
    void FinishOpen(bool invoke);
    void FinishClose(bool invoke);

    // Seconds the opening animation lasts at AnimationSpeed; 0 when it is missing.
    float OpenDuration() const;

private:
    void Play(const std::string& name, bool reverse);
    // Takes every shelf out of the open look, keeping where it is; `hide` also hides it.
    void TakeBases(bool hide);
    void PutBasesBack(bool active);
    engine::Sequence InvokeOpen(float timer);
    engine::Sequence InvokeClose(float timer);
};

}  // namespace game
