/*
 * Keeps the camera's x in screen pixels and turns it into a node position. Drags, the glide and
 * the wheel each change Target_X_Pixel and then call ApplyX, which clamps it to the range and
 * writes the node. The range comes from the room width and the measured view, so Start has to
 * measure before scrolling works. A drag also stores a speed, which Update spends as a glide once
 * a frame brings no drag step.
 */
#include "game/interaction/camera_controller.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/ui_event_system.h"
#include "game/scenes/main_frame.h"

namespace game {

engine::Handle<CameraController> CameraController::Instance;

void CameraController::Awake() {
    Instance = this;
    camera_ = GetNode().GetComponent<engine::Camera>();
}

void CameraController::OnDestroy() {
    // A newer controller may already have set Instance in its Awake; the old one's end must not
    // clear it.
    if (Instance.Get() == this) Instance.Reset();
}

bool CameraController::MayMove() const {
    return !Main::Instance || Main::Instance->CanCameraMove();
}

// The camera stops half a view short of each wall: a width of 90 with a half view of 9.6 gives
// -35.4 to 35.4.
void CameraController::ComputeRange() {
    x_Min = Width_Half - testWidthValue / 2;
    x_Max = testWidthValue / 2 - Width_Half;
    // A room narrower than the view: nothing to scroll, the camera stays centred.
    if (x_Min > x_Max) x_Min = x_Max = 0;
}

void CameraController::MeasureView() {
    const float aspect =
        camera_ ? camera_->HalfExtents().x / camera_->OrthographicSize : 16.0f / 9.0f;
    const float size = camera_ ? camera_->OrthographicSize : 5.4f;
    CamWidth = 2 * size * aspect;
    Width_Half = CamWidth / 2;
    ComputeRange();
    POSTOPIXEL = camera_ ? camera_->PixelsPerUnit() : 100;
    measuredViewport_ = GetWorld().Service<engine::RenderWorld>().ViewportSize();
}

void CameraController::Start() {
    MeasureView();
    Target_X_Pixel = 0;
    const int perPage = int(CamWidth / 3.5f);
    MaxCharacterPerPage = perPage <= 0 ? 1 : std::min(perPage, 7);
    engine::Log::Debug("character per page : {}", MaxCharacterPerPage);
}

void CameraController::ApplyX() {
    const float lo = x_Min * POSTOPIXEL, hi = x_Max * POSTOPIXEL;
    // std::clamp needs lo <= hi, which ComputeRange keeps by collapsing an inverted range to 0.
    Target_X_Pixel = std::clamp(Target_X_Pixel, lo, hi);
    glm::vec3 p = GetNode().LocalPosition();
    p.x = Target_X_Pixel / POSTOPIXEL;
    GetNode().SetLocalPosition(p);
}

void CameraController::UpdateCameraX(float x, float divide) {
    if (!MayMove()) return;
    // 20 pixels at 100 per unit and a fixed step of 0.02 s give 10 units per second. The
    // deceleration equals that speed, so the glide lasts about one second; a resting finger passes
    // 0 and leaves none.
    Speed = std::abs(x) / POSTOPIXEL / engine::Time::FixedDeltaTime;
    acceleration = Speed;
    sign = x > 0 ? -1 : 1;
    Target_X_Pixel -= x;
    if (x != 0) AcCounter = 0;
    ApplyX();
    UpdateCameraThisFrame = true;
}

void CameraController::Update() {
    if (GetWorld().Service<engine::RenderWorld>().ViewportSize() != measuredViewport_) {
        // The window changed size: the same room x, in the new pixels and within the new edges.
        const float x = GetNode().LocalPosition().x;
        MeasureView();
        // Converted after MeasureView because POSTOPIXEL may have changed: x 10 is 1000 pixels at
        // 100 per unit but 500 at 50.
        Target_X_Pixel = x * POSTOPIXEL;
        ApplyX();
    }
    if (!MayMove()) return;
    ScrollByWheel();
    if (!UpdateCameraThisFrame && Speed > 0) {
        const float dt = GetWorld().Time().DeltaTime;
        // sign is 0 until the first drag, so the initial Speed moves nothing.
        Target_X_Pixel += dt * Speed * float(sign) * POSTOPIXEL;
        Speed -= acceleration * dt;
        ApplyX();
    }
    UpdateCameraThisFrame = false;
}

void CameraController::ScrollByWheel() {
    const glm::vec2 wheel = GetWorld().Service<engine::Input>().WheelDelta();
    if (wheel == glm::vec2(0.0f) || GetWorld().Service<engine::UiEventSystem>().IsWheelOverUi())
        return;
    // Turned towards the player, or a touchpad scrolled right: further along the room.
    const float turn = std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y;
    // Otherwise the rest of a glide would be added to the wheel step.
    StopGlide();
    Target_X_Pixel += turn * WheelStep * POSTOPIXEL;
    ApplyX();
}

void CameraController::ResetWidth(float newWidth) {
    testWidthValue = newWidth;
    const float size = camera_ ? camera_->OrthographicSize : 5.4f;
    const float aspect =
        camera_ ? camera_->HalfExtents().x / camera_->OrthographicSize : 16.0f / 9.0f;
    Width_Half = size * aspect;
    ComputeRange();
}

void CameraController::ResetCamera() {
    // Both are set, as the next ApplyX places the node from Target_X_Pixel and would undo a change
    // to the node alone.
    Target_X_Pixel = 0;
    GetNode().SetLocalPosition({0, 5.4f, 0});
}

float CameraController::GetCameraOffset() const {
    if (x_Max - x_Min <= 0) return 0;
    return (GetNode().LocalPosition().x - x_Min) / (x_Max - x_Min);
}

namespace {
const bool registered =
    engine::RegisterComponent<CameraController>("CameraController", [](auto& type) {
        type.Field("testWidthValue", &CameraController::testWidthValue)
            .Field("Speed", &CameraController::Speed);
    });
}  // namespace

}  // namespace game
