// Scrolling the room: drags, glides and the room's edges.
#include "game/interaction/camera_controller.h"

#include <gtest/gtest.h>

#include "room_fixture.h"

namespace game {
namespace {

using testing::Room;

float CameraX(Room& room) {
    return room.camera->GetNode().WorldPosition().x;
}

TEST(CameraController, DragFollowsTheFingerOneToOne) {
    Room room;
    room.controller->UpdateCameraX(250, 3);  // 2.5 units right: the view moves 2.5 left
    EXPECT_FLOAT_EQ(CameraX(room), -2.5f);
    EXPECT_FLOAT_EQ(room.camera->GetNode().WorldPosition().y, 5.4f);
}

TEST(CameraController, StopsAtBothEdgesOfTheRoom) {
    Room room;  // 414.12 wide, view 19.2 wide: x within +-197.46
    // A million pixels is 10,000 units, far past either edge, so the result can only come from the
    // clamp. A drag to the left moves the view right, which is why the right edge comes first.
    room.controller->UpdateCameraX(-1e6f, 3);
    EXPECT_NEAR(CameraX(room), 414.12f / 2 - 9.6f, 1e-3f);
    room.Frames(120);  // a glide pressing against the edge stays there
    EXPECT_NEAR(CameraX(room), 414.12f / 2 - 9.6f, 1e-3f);
    room.controller->UpdateCameraX(1e6f, 3);
    EXPECT_NEAR(CameraX(room), -(414.12f / 2 - 9.6f), 1e-3f);
}

TEST(CameraController, GlideSlowsToAStopWithinOneSecond) {
    Room room;
    room.controller->UpdateCameraX(-20, 3);  // 0.2 units in one fixed step: 10 units/s
    const float released = CameraX(room);
    room.Frames(30);
    const float half = CameraX(room);
    // 70 frames have now run since the release; the 30 after this reading show that the camera has
    // really stopped and isn't still creeping.
    room.Frames(40);
    const float stopped = CameraX(room);
    room.Frames(30);
    EXPECT_GT(half, released);
    EXPECT_GT(stopped, half);
    EXPECT_FLOAT_EQ(CameraX(room), stopped);
    // A speed falling evenly from 10 units/s to 0 over one second averages 5 units/s, hence 5
    // units. The tolerance leaves room for the frame steps.
    EXPECT_NEAR(stopped - released, 5.0f, 0.2f);  // half of what one second at release speed covers
}

TEST(CameraController, PauseWhileDraggingLeavesNoGlide) {
    Room room;
    room.controller->UpdateCameraX(-50, 3);
    // The finger is still down but hasn't moved: this zero step has to replace the speed left by
    // the 50 pixel step before it.
    room.controller->UpdateCameraX(0, 3);
    const float x = CameraX(room);
    room.Frames(60);
    EXPECT_FLOAT_EQ(CameraX(room), x);
}

TEST(CameraController, NarrowRoomPinsTheCameraAndOffsetHasNoRange) {
    // Half the room less half the view is 5 - 9.6, which is negative, so there is no range to
    // scroll in and the offset must be 0, not a division by nothing.
    Room room(true, 10);
    room.controller->UpdateCameraX(-500, 3);
    EXPECT_FLOAT_EQ(CameraX(room), 0);
    EXPECT_FLOAT_EQ(room.controller->GetCameraOffset(), 0);
    Room wide;
    // With a range, the offset is the camera's share of it: the middle of the room gives 0.5.
    EXPECT_FLOAT_EQ(wide.controller->GetCameraOffset(), 0.5f);
}

TEST(CameraController, CharactersPerPageFollowTheViewWidth) {
    const std::pair<int, int> cases[] = {{1920, 5}, {2450, 7}, {200, 1}, {4000, 7}};
    for (auto [width, perPage] : cases) {
        engine::World world;
        // Set before the first step, since the page size is read right after that step.
        world.Service<engine::RenderWorld>().SetViewportSize({width, 1080});
        engine::Node* cam = world.CreateNode("camera");
        cam->AddComponent<engine::Camera>();
        auto* controller = cam->AddComponent<CameraController>();
        world.Step(1.0f / 60);
        EXPECT_EQ(controller->MaxCharacterPerPage, perPage) << width;
    }
}

// The window resized in a room scrolled to x = 30: the view is measured again, so a finger's drag
// moves the room exactly with it and the edges are those of the new view.
TEST(CameraController, AResizedWindowIsMeasuredAgain) {
    struct Case {
        glm::ivec2 size;
        float pixelsPerUnit, halfWidth;
    };
    const Case cases[] = {
        {{1280, 720}, 720 / 10.8f, 9.6f}, {{2560, 1080}, 100, 12.8f}, {{1080, 1080}, 100, 5.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        Room room;
        room.controller->UpdateCameraX(-3000, 3);
        room.controller->StopGlide();
        room.world.Service<engine::RenderWorld>().SetViewportSize(c.size);
        room.input.SetScreenSize(c.size);
        room.Frame();
        EXPECT_FLOAT_EQ(room.controller->POSTOPIXEL, c.pixelsPerUnit);
        EXPECT_FLOAT_EQ(room.controller->Width_Half, c.halfWidth);
        EXPECT_FLOAT_EQ(room.controller->CamWidth, 2 * c.halfWidth);
        EXPECT_NEAR(room.controller->x_Max, 414.12f / 2 - c.halfWidth, 1e-3f);
        EXPECT_NEAR(CameraX(room), 30, 1e-3f) << "the room stays where it was";

        // A finger dragging 200 pixels to the left moves the view by 200 pixels' worth.
        room.input.FingerDown(0, {600, 500});
        room.Frame();
        room.input.FingerMove(0, {400, 500});
        room.Frame();
        room.input.FingerUp(0);
        room.Frame();
        room.controller->StopGlide();
        EXPECT_NEAR(CameraX(room), 30 + 200 / c.pixelsPerUnit, 1e-3f);
        room.controller->UpdateCameraX(-1e6f, 3);
        EXPECT_NEAR(CameraX(room), 414.12f / 2 - c.halfWidth, 1e-3f);
    }
}

}  // namespace
}  // namespace game
