#pragma once
// A slide: whatever is put on it is carried from point to point down its track, turning to each
// point's slope, and at the end is let go over the ground, where it lands.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class FindControl;

class SlideControl : public MavuFunction {
public:
    // One object on the slide.
    struct SlideData {
        // The track point it is heading for.
        int TrackIndex = 0;
        // That point's position (with the landing's random offset at the last point).
        glm::vec3 OverridePos{0.0f};
        // That point's rotation.
        glm::quat OverrideAngle{1, 0, 0, 0};
    };

    // Degrees per second a slider turns to the slope.
    static constexpr float TurnSpeed = 90;
    // Within this of a point the slider heads for the next.
    static constexpr float PointReach = 0.1f;
    static constexpr int WhooshSound = 74;

    // --- authored --------------------------------------------------------------------------
    // Where sliders land at the end; without it they land on whatever is below.
    engine::Handle<game::BaseControl> FallFloor;
    // The random offset of the landing point.
    float X_Random_Min = 0, X_Random_Max = 2;
    float Y_Random_Min = -1, Y_Random_Max = 0;
    // Its children, in order, are the points of the track.
    engine::Handle<engine::Node> SlideTrack;

    // --- run time --------------------------------------------------------------------------
    engine::Handle<game::BaseControl> BaseControl;
    // The sliders in the order they came onto the slide.
    std::vector<std::pair<engine::Handle<FindControl>, SlideData>> Sliders;

    // Finds the slide's base.
    void Start() override;
    // Takes in new sliders, carries each along the track, lets go of those at the end or taken
    // off.
    void Update() override;

private:
    SlideData AtPoint(int index);
    void Release(FindControl& find);
};

}  // namespace game
