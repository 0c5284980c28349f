/*
 * Swings one node round a moving centre and fades two sets of pictures against each other. Update
 * places the centre from the camera and, at rest, holds the node at the top of its arc; while
 * Switching is set, the Switch sequence places the node instead. IsDay changes before the sequence
 * starts, so Switch reads it as the goal and not as the state being left. A tap also drives the
 * room's light and passes the change to the island, while Follow runs the same motion without
 * touching the light.
 */
#include "game/props/toys/sun_control.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/props/island/island_sun_control.h"

namespace game {

void SunControl::Start() {
    ShowPictures(IsDay ? 1.0f : 0.0f);
    ShowBody();
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { SwitchTime(); });
}

void SunControl::Update() {
    engine::Node* centre = CenterPoint.Get();
    if (!centre) return;
    const CameraController* camera = CameraController::Instance.Get();
    const float half = camera ? camera->testWidthValue * 0.5f : 0.0f;
    const float t = camera ? std::clamp(camera->GetCameraOffset(), 0.0f, 1.0f) : 0.5f;
    glm::vec3 at = centre->WorldPosition();
    // The centre runs from EndMargin - half at t = 0 to half - EndMargin at t = 1. With half = 20
    // that is -18 to 18, and t = 0.25 gives -9. Without a camera, half = 0 and t = 0.5 give 0, the
    // middle.
    at.x = (EndMargin - half) + ((half - EndMargin) - (EndMargin - half)) * t;
    centre->SetWorldPosition(at);
    if (!Switching) GetNode().SetWorldPosition(at + glm::vec3(0, Radius, 0));
    const engine::PhysicsLayers& layers = GetWorld().Service<engine::Physics2D>().Layers;
    const int layer =
        layers.NameToLayer(Clickable(GetNode().WorldPosition().x) ? "Selection" : "Default");
    // A negative number means the layer name wasn't found; the node then keeps the layer it has.
    if (layer >= 0) GetNode().SetLayer(layer);
}

bool SunControl::Clickable(float x) const {
    // Both ends of a pair count as inside. With {-5, -2, 3, 6}, x = 4 can be tapped and x = 0
    // can't; an odd value at the end is ignored, and an empty list allows no taps.
    for (size_t i = 0; i + 1 < ActiveRanges.size(); i += 2) {
        if (ActiveRanges[i] <= x && x <= ActiveRanges[i + 1]) return true;
    }
    return false;
}

void SunControl::SwitchTime() {
    const IslandSunControl* island = IslandSunControl::Instance.Get();
    if (Switching || (island && island->Transiting)) return;
    Switching = true;
    IsDay = !IsDay;
    PlayEffect(Sound, true, GetNode().WorldPosition());
    StartSequence("Switch", Switch(true));
    if (IslandSunControl* follower = IslandSunControl::Instance.Get()) follower->Follow(IsDay);
}

void SunControl::Follow(bool day) {
    // A call for the state already shown ends here, so news of a change that began on this side
    // doesn't start a second one.
    if (day == IsDay || Switching) return;
    Switching = true;
    IsDay = day;
    StartSequence("Switch", Switch(false));
}

void SunControl::SetDay(bool day) {
    // A running Switch has to stop first, or it would go on to overwrite the state set here. It
    // then can't clear Switching itself, so that is done by hand.
    StopAllSequences();
    Switching = false;
    IsDay = day;
    GlobalParameter::SetRoomLight(IsDay ? DayColor : NightColor);
    ShowPictures(IsDay ? 1.0f : 0.0f);
    ShowBody();
}

engine::Sequence SunControl::Switch(bool driveLight) {
    const glm::vec4 target = IsDay ? DayColor : NightColor;
    const glm::vec4 start = GlobalParameter::RoomLight();
    float angle = 90.0f, elapsed = 0.0f;
    float dayAlpha = IsDay ? 0.0f : 1.0f;
    const float sign = IsDay ? 1.0f : -1.0f;
    bool risen = false;
    // At 90 degrees per second the angle takes 1 s from 90 (top) to 0 (right end), jumps to -180
    // (left end) and takes 1 s more to -270, the top again. The old body stays visible until the
    // jump, where ShowBody swaps it.
    while (angle > -270.0f) {
        const float dt = GetWorld().Time().DeltaTime;
        elapsed += dt;
        angle -= 90.0f * dt;
        if (const engine::Node* centre = CenterPoint.Get()) {
            const float radians = glm::radians(angle);
            GetNode().SetWorldPosition(centre->WorldPosition() +
                                       Radius * glm::vec3(std::cos(radians), std::sin(radians), 0));
        }
        // Half of the elapsed seconds is the share of the fade: after 1 s the light is midway
        // between start and target, after 2 s it has arrived.
        if (driveLight)
            GlobalParameter::SetRoomLight(start + (target - start) *
                                                      std::clamp(elapsed * 0.5f, 0.0f, 1.0f));
        if (!risen && angle < 0.0f) {
            risen = true;
            ShowBody();
            angle = -180.0f;
        }
        dayAlpha += sign * dt * 0.5f;
        ShowPictures(dayAlpha);
        co_await engine::NextFrame();
    }
    if (driveLight) GlobalParameter::SetRoomLight(target);
    Switching = false;
    // The summed alpha can end slightly beyond 0 or 1, so the exact value is set last.
    ShowPictures(IsDay ? 1.0f : 0.0f);
    ShowBody();
}

void SunControl::ShowPictures(float dayAlpha) {
    for (const auto& day : Days) {
        if (engine::SpriteRenderer* sprite = day.Get()) sprite->Color = {1, 1, 1, dayAlpha};
    }
    for (const auto& night : Nights) {
        if (engine::SpriteRenderer* sprite = night.Get()) sprite->Color = {1, 1, 1, 1 - dayAlpha};
    }
}

void SunControl::ShowBody() {
    if (engine::Node* sun = Sun.Get()) sun->SetActive(IsDay);
    if (engine::Node* moon = Moon.Get()) moon->SetActive(!IsDay);
}

namespace {
const bool registered = engine::RegisterComponent<SunControl>("SunControl", [](auto& type) {
    type.Field("DayColor", &SunControl::DayColor)
        .Field("NightColor", &SunControl::NightColor)
        .Field("IsDay", &SunControl::IsDay)
        .Field("CenterPoint", &SunControl::CenterPoint)
        .Field("Radius", &SunControl::Radius)
        .Field("Sun", &SunControl::Sun)
        .Field("Moon", &SunControl::Moon)
        .Field("Days", &SunControl::Days)
        .Field("Nights", &SunControl::Nights)
        .Field("ActiveRanges", &SunControl::ActiveRanges);
});
}  // namespace

}  // namespace game
