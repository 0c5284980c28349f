/*
 * Parses one JSON skeleton and puts an animation state and a pose on top of it, so that a test can
 * set animations, step time and read back plain numbers. The state is built from the shared mix
 * settings, which are built from the skeleton data the pose uses too. Time moves through Step,
 * after which the getters show the blended result.
 */
#pragma once
// A two-bone rig with a face slot and a handful of animations, for the animation state tests.
#include <memory>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_test_assets.h"

namespace engine::test {

// A key without a time counts from the start, so a single key holds its value throughout. "ramp"
// and "steps" give no duration: theirs is the time of the last key, 1. "sad" runs to 1.5, past its
// null key at 1, which empties the slot.
inline constexpr const char* RigJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "leg", "parent": "root"}],
  "slots": [{"name": "face", "bone": "root", "attachment": "happy"}],
  "skins": {"default": {"face": {"happy": {"width": 1, "height": 1},
                                 "sad": {"width": 1, "height": 1}}}},
  "animations": {
    "armUp": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": 80}]}}},
    "armDown": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": -40}]}}},
    "pose": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": 80}]},
                                      "leg": {"rotate": [{"angle": 60}]}}},
    "legKick": {"duration": 2, "bones": {"leg": {"rotate": [{"angle": 60}]}}},
    "ramp": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]}}},
    "steps": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                           {"time": 1, "angle": 100}]}}},
    "turn": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": 270}]}}},
    "nearlyHalf": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": 170}]}}},
    "pastHalf": {"duration": 1, "bones": {"arm": {"rotate": [{"angle": -170}]}}},
    "sad": {"duration": 1.5, "slots": {"face": {"attachment": [{"time": 0.5, "name": "sad"},
                                                               {"time": 1, "name": null}]}}},
    "sadAlways": {"duration": 1, "slots": {"face": {"attachment": [{"name": "sad"}]}}},
    "smile": {"duration": 1, "slots": {"face": {"attachment": [{"name": "happy"}]}}},
    "blush": {"slots": {"face": {"color": [{"time": 0, "color": "#ff0000"},
                                           {"time": 1, "color": "#0000ff80"}]}}}
  }
})";

struct AnimationRig {
    // Members initialise in the order they are declared: Data must precede Mixes and Pose, and
    // Mixes must precede State.
    std::shared_ptr<const SkeletonData> Data = ReadTestSkeleton(RigJson);
    std::shared_ptr<AnimationStateData> Mixes = std::make_shared<AnimationStateData>(Data);
    Skeleton Pose{Data};
    AnimationState State{Mixes};

    // Advances the state and poses the skeleton, as a frame does.
    void Step(float seconds) {
        // Update moves time and raises track events; Apply then writes the bones. In this order,
        // an animation set by a handler shows in the same step.
        State.Update(seconds);
        State.Apply(Pose);
    }
    float Arm() { return Pose.FindBone("arm")->Rotation; }
    float Leg() { return Pose.FindBone("leg")->Rotation; }
    // An emptied slot has a null attachment, returned here as an empty name.
    std::string Face() {
        const RegionAttachment* shown = Pose.FindSlot("face")->Attachment;
        return shown ? shown->Name : "";
    }
};

}  // namespace engine::test
