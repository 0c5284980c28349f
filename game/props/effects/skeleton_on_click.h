#pragma once
// Props whose skeleton plays at a tap: one that plays its animation once and is ready again when
// it has finished (AnimationOnClick3: a jack springs out of its box), one whose animation starts
// again from the beginning at every tap (AnimationOnClickControl: a toy frog jumps), and the
// sleeping bear that snores until a tap wakes it for a moment (BearAnimation).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"
#include "game/props/effects/looping_sound.h"

namespace engine {
class Node;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class AnimationOnClick3 : public engine::Component {
public:
    engine::Handle<engine::SkeletonRenderer> m_SkeletonAnimation;
    int TrackIndex = 0;
    std::string targetAnimation;
    engine::Handle<engine::Node> ActiveObject;  // shown at the first tap
    int SFXindex = -1;

    void Start() override;
    void OnClick();
    bool Playing() const { return IsInvoking("Clear"); }
};

class AnimationOnClickControl : public MavuFunction {
public:
    std::string animationName;

    void Start() override;
    void OnClick();
};

class BearAnimation : public engine::Component {
public:
    static constexpr const char* Asleep = "shuijiao";
    static constexpr const char* Awake = "zhengjian";
    static constexpr int Snore = 57;
    static constexpr float AwakeTime = 3.0f;

    engine::Handle<engine::SkeletonRenderer> m_Skeleton;

    void Start() override;
    // Starts the snore once the room has finished loading.
    void Update() override;
    void OnDestroy() override { snore_.Stop(GetWorld()); }
    void OnClick();
    bool Sleeping() const { return sleeping_; }

private:
    void Sleep();
    LoopingSound snore_;
    bool sleeping_ = true;
};

}  // namespace game
