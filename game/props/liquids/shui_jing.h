#pragma once
// The well: with the bucket standing at it, a tap lowers the bucket on its rope (the well's
// skeleton) and winds it up again full; the bucket comes back filled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class BaseControl;

class ShuiJIng : public engine::Component {
public:
    static constexpr int WinchSound = 70;
    static constexpr float StepSeconds = 1.167f;  // each of the two animations

    // --- authored --------------------------------------------------------------------------
    // Where the bucket is put at the well.
    engine::Handle<BaseControl> m_Base;
    // The bucket on its rope, drawn only while water is drawn, and the skeleton that plays it.
    engine::Handle<engine::SkeletonRenderer> SpineShuiTong;
    engine::Handle<engine::SkeletonRenderer> m_SkeletonAnimation;
    std::string DropWithWater = "DropWithWater", DropNoWater = "DropNoWater", UpWater = "UpWater";

    // --- run time --------------------------------------------------------------------------
    bool GettingWater = false;

    // Hides the rope's bucket and listens to taps.
    void Start() override;
    // Leaving the room in the middle of a draw puts the bucket back and stops the winch.
    void OnDisable() override;
    void OnDestroy() override;

    // A tap: draws water unless it is drawing already or no bucket stands at the well.
    void OnClick();

private:
    engine::Sequence GrabWater();
    void Play(const std::string& animation);
    // Ends a draw: the real bucket shows again, the rope's is hidden, the winch stops.
    void EndDraw();
    engine::Handle<engine::Node> sound_;
    engine::Handle<engine::Node> bucket_;  // the object on the base while it is drawn up
};

}  // namespace game
