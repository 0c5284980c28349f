#pragma once
// The claw machine's carriage: dragged sideways within its range and let go, or sent by the
// machine's button to a place of its own choosing, it drops its claw, brings it up again and a
// prize drops out of the machine's chute. One prize for every grab, by hand or by button.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class ClawControl : public MavuFunction {
public:
    static constexpr int MotorSound = 34, GrabSound = 35;
    // The button's drive, units per second.
    static constexpr float DriveSpeed = 1;
    // The claw drops for this long and rises as long, units per second.
    static constexpr float ClawDropTime = 0.5f, ClawSpeed = 2;

    // --- authored --------------------------------------------------------------------------
    // How far the carriage goes left and right of where it starts.
    float DragRange = 1;
    engine::Handle<engine::Node> Claw;
    // Where a prize comes out.
    engine::Handle<engine::Node> GiftSpawnPos;
    // The prizes, each as likely.
    std::vector<engine::TemplateRef> GiftPool;
    // Hangs under the carriage until the machine is first played, then stays where it was.
    engine::Handle<engine::Node> DetachOnClick;

    // --- run time --------------------------------------------------------------------------
    float PosMin = 0, PosMax = 0;
    glm::vec3 PositionLastFrame{0.0f};
    // The claw is dropping or rising.
    bool Grabing = false;
    // The carriage drives itself after a press of the button.
    bool AutoRunning = false;
    // The motor's hum while the machine plays.
    engine::Handle<engine::Node> SFX;

    // Joins the carriage's touch, finger-moved and release callbacks; measures its range.
    void Start() override;

    // A finger comes down on the carriage at `pos`.
    void OnTouch(const glm::vec3& pos);
    // The finger has moved to `pos`: the carriage follows it sideways, within its range.
    void OnPositionChanged(const glm::vec3& pos);
    // The finger lets go: the claw grabs.
    void OnRelease();
    // The button: the carriage drives to a place of its own and grabs there.
    void AutoRun();

private:
    void StartMotor();
    void Unhook();
    engine::Sequence RandomGo();
    // `drive`: the grab that ends a button's drive (only that one ends the drive).
    engine::Sequence Grab(bool drive);
};

}  // namespace game
