#pragma once
// One of a pair of sliding doors: a tap slides the door over its partner, which uncovers the
// shelves behind it and covers those behind the partner. At most the shelves behind one door are
// in use: those of the door that is open while its partner is closed.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;

class SlideDoorControl : public MavuFunction {
public:
    enum class SlideStatus : int32_t { Close = 0, Open = 1 };
    static constexpr int SlideSound = 1;

    // --- authored --------------------------------------------------------------------------
    // The door that moves (it carries a touch module), and where it stands when open: on the
    // partner door, whose SlideDoorControl is found from there upwards.
    engine::Handle<engine::Node> SlideDoor;
    engine::Handle<engine::Node> OpenTarget;
    float Speed = 10.0f;  // world units per second
    // The shelves behind this door.
    std::vector<engine::Handle<BaseControl>> ExposedBases;

    // --- run time --------------------------------------------------------------------------
    glm::vec3 ClosePos{0.0f};
    glm::vec3 OpenPos{0.0f};
    engine::Handle<SlideDoorControl> OtherDoor;
    SlideStatus m_SlideStatus = SlideStatus::Close;
    bool Sliding = false;

    // Records both stands, listens to taps on the door, hides its shelves.
    void Start() override;

    // A tap on the door: slides it the other way unless it is moving.
    void OnSlideTouch();
    // Shows or hides the shelves behind this door; shown, the door is drawn over its partner.
    void SetBases(bool value);
    // This door is open and its partner closed.
    bool CanOpen() const;
    void AutoSetBase() { SetBases(CanOpen()); }
    bool IsOpen() const { return m_SlideStatus == SlideStatus::Open; }

private:
    engine::Sequence Slide(SlideStatus target);
};

}  // namespace game
