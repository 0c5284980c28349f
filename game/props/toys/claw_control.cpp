/*
 * Lets the carriage be dragged sideways or sent off by a button, with both ways ending in the same
 * Grab sequence. Touch callbacks move it directly, while AutoRun starts RandomGo, which drives it
 * over several frames and then starts Grab itself. Two flags keep these apart: AutoRunning shuts
 * out the finger from press to prize, and Grabing holds the carriage still while the claw moves.
 * Start must run first, since it measures the range that both ways use.
 */
#include "game/props/toys/claw_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

// The range is measured from where the carriage stands now: at x 3 with a DragRange of 1 it runs
// from 2 to 4. This comes before the touch lookup, so the button's drive has its range even when
// there is no touch module.
void ClawControl::Start() {
    Grabing = false;
    const float x = GetNode().WorldPosition().x;
    PosMin = x - DragRange;
    PosMax = x + DragRange;
    const game::MavuObject* object = MavuObject.Get();
    TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr;
    if (!touch) return;
    touch->AddTouchV3(*this, [this](const glm::vec3& pos) { OnTouch(pos); });
    touch->AddPositionChange(*this, [this](const glm::vec3& pos) { OnPositionChanged(pos); });
    touch->AddDeTouch(*this, [this] { OnRelease(); });
}

void ClawControl::StartMotor() {
    if (!SFX) SFX = PlayEffect(MotorSound, false, GetNode().WorldPosition());
}

// Works once: after the first play the hint is no longer a child of the carriage, so later calls
// leave it alone.
void ClawControl::Unhook() {
    engine::Node* hint = DetachOnClick.Get();
    if (hint && hint->Parent() == &GetNode()) hint->SetParent(nullptr, true);
}

void ClawControl::OnTouch(const glm::vec3& pos) {
    if (AutoRunning) return;
    StartMotor();
    PositionLastFrame = pos;
    Unhook();
}

void ClawControl::OnPositionChanged(const glm::vec3& pos) {
    if (AutoRunning || Grabing) return;
    glm::vec3 at = GetNode().WorldPosition();
    // The finger's step is added, not its position, so the carriage doesn't jump to the finger
    // when gripped off centre. With a range of 2 to 4, a step of 0.5 from 3.8 ends at 4.
    at.x = std::clamp(at.x + (pos.x - PositionLastFrame.x), PosMin, PosMax);
    GetNode().SetWorldPosition(at);
    PositionLastFrame = pos;
}

void ClawControl::OnRelease() {
    if (AutoRunning || Grabing) return;
    Grabing = true;
    StartSequence("Grab", Grab(false));
}

void ClawControl::AutoRun() {
    if (AutoRunning) return;
    StartMotor();
    AutoRunning = true;
    Unhook();
    StartSequence("RandomGo", RandomGo());
}

engine::Sequence ClawControl::RandomGo() {
    const float target = GetWorld().Random().Range(PosMin, PosMax);
    // A grab by hand still going on finishes first: one claw, one grab at a time.
    while (Grabing) co_await engine::NextFrame();
    const float direction = target > GetNode().WorldPosition().x ? 1.0f : -1.0f;
    for (;;) {
        glm::vec3 at = GetNode().WorldPosition();
        // The product is the distance left, whichever way the carriage goes, and turns zero or
        // negative once the target is reached or passed. Driving left from 3 to 2.5 gives (-0.5) *
        // (-1) = 0.5, so it goes on.
        if ((target - at.x) * direction <= 0) break;
        at.x += direction * DriveSpeed * GetWorld().Time().DeltaTime;
        GetNode().SetWorldPosition(at);
        co_await engine::NextFrame();
    }
    Grabing = true;
    StartSequence("Grab", Grab(true));
}

engine::Sequence ClawControl::Grab(bool drive) {
    engine::Handle<engine::Node> claw = Claw;
    const glm::vec3 top = claw ? claw->WorldPosition() : glm::vec3(0);
    for (float direction : {-1.0f, 1.0f}) {
        for (float t = 0; t < ClawDropTime; t += GetWorld().Time().DeltaTime) {
            if (claw) {
                claw->SetWorldPosition(
                    claw->WorldPosition() +
                    glm::vec3(0, direction * ClawSpeed * GetWorld().Time().DeltaTime, 0));
            }
            co_await engine::NextFrame();
        }
    }
    // Frame times differ, so the way down (about 2 * 0.5 = 1 unit) and the way up rarely cancel
    // out exactly. Putting the claw back at its starting height keeps the error from adding up
    // over many grabs.
    if (claw) claw->SetWorldPosition(top);
    Grabing = false;
    GlobalParameter* parameters = GlobalParameter::Instance.Get();
    if (parameters && !GiftPool.empty() && GiftSpawnPos) {
        const engine::TemplateRef& gift =
            GiftPool[size_t(GetWorld().Random().Range(0, int(GiftPool.size())))];
        parameters->CreateObject(gift, GiftSpawnPos->WorldPosition());
    }
    // A grab by hand leaves the flag alone: if the button was pressed during it, RandomGo is
    // waiting for its turn and still needs the finger shut out.
    if (drive) AutoRunning = false;
    // A drive that began meanwhile keeps its motor running.
    if (!AutoRunning) {
        if (engine::Node* motor = SFX.Get()) GetWorld().Destroy(motor);
        SFX.Reset();
    }
    PlayEffect(GrabSound, true, GetNode().WorldPosition());
}

namespace {
const bool registered = engine::RegisterComponent<ClawControl>("ClawControl", [](auto& type) {
    type.Field("DragRange", &ClawControl::DragRange)
        .Field("Claw", &ClawControl::Claw)
        .Field("GiftSpawnPos", &ClawControl::GiftSpawnPos)
        .Field("GiftPool", &ClawControl::GiftPool)
        .Field("DetachOnClick", &ClawControl::DetachOnClick);
});
}  // namespace

}  // namespace game
