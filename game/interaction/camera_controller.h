#pragma once
// Scrolls the room's camera sideways: one to one with a dragging finger, gliding to a stop within
// a second after release, a step for each notch of the mouse wheel (or a touchpad scroll) where
// no UI takes it, never past the room's edges. The view is measured when the camera
// starts and again whenever the window changes size.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public engine::Component {
public:
    static engine::Handle<CameraController> Instance;
    static constexpr float MaxSpeed = 40;
    // World units one notch of the wheel scrolls (the player's sensitivity scales it).
    static constexpr float WheelStep = 1.5f;

    float testWidthValue = 90;  // width of the scrollable room
    float CamWidth = 0;         // view width in world units, measured
    float Width_Half = 0;
    float x_Min = 0, x_Max = 0;  // camera x range
    float POSTOPIXEL = 1;        // screen pixels per world unit, measured
    float Target_X_Pixel = 0;    // camera x in pixels
    float Speed = 40;            // glide speed, units per second
    float acceleration = 0;      // glide deceleration
    int sign = 0;                // glide direction
    bool UpdateCameraThisFrame = false;
    float AcCounter = 0;
    int MaxCharacterPerPage = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One drag step: the finger moved `x` screen pixels right since the last frame.
    void UpdateCameraX(float x, float divide);
    // Ends a glide at once: the room stays where it is.
    void StopGlide() { Speed = 0; }
    // The scrollable width of the room entered.
    void ResetWidth(float newWidth);
    // Centres the camera.
    void ResetCamera();
    // Where the camera is in its range: 0 at the left end, 1 at the right; 0 without a range.
    float GetCameraOffset() const;

private:
    bool MayMove() const;
    // The wheel's turn this frame moves the camera, unless the UI took it.
    void ScrollByWheel();
    // CamWidth, Width_Half, the range and POSTOPIXEL from the view as it is now.
    void MeasureView();
    void ComputeRange();
    void ApplyX();
    engine::Camera* camera_ = nullptr;
    glm::ivec2 measuredViewport_{0};  // the viewport MeasureView saw
};

}  // namespace game
