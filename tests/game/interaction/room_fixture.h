#pragma once
// A small room for input tests: a camera with its controller, the input manager, and touchable
// props built with the standard layout.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/find_control.h"
#include "game/interaction/input_manager.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/touch_control.h"

namespace game::testing {

struct Room {
    engine::World world;
    engine::Input& input = world.Service<engine::Input>();
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    InputManager* manager = nullptr;
    std::vector<std::string> events;  // what the props received, in order

    // 1920x1080 (100 pixels per unit); the camera at (0, 5.4) so screen (960, 540) is (0, 5.4).
    explicit Room(bool touchMode = true, float width = 414.12f) {
        world.Service<engine::RenderWorld>().SetViewportSize({1920, 1080});
        input.SetScreenSize({1920, 1080});
        input.SetTouchSupported(touchMode);
        engine::Node* cam = world.CreateNode("camera");
        camera = cam->AddComponent<engine::Camera>();
        controller = cam->AddComponent<CameraController>();
        manager = world.CreateNode("input")->AddComponent<InputManager>();
        Frame();
        controller->ResetWidth(width);
        controller->ResetCamera();
    }

    void Frame() {
        input.BeginFrame();
        world.Step(1.0f / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A prop at a world point, 1 x 1 units; `grabbable` gives it a SelectionControl.
    TouchControl* Prop(const std::string& name, glm::vec2 at, bool grabbable = true,
                       int order = 0) {
        engine::Node* root = world.CreateNode(name);
        engine::World::BuildScope scope(world, root);
        root->SetWorldPosition({at, 50});
        root->SetLayer(world.Service<engine::Physics2D>().Layers.NameToLayer("Selection"));
        engine::Node* bottom = world.CreateNode("Bottom", root);
        bottom->SetLocalPosition({0, -0.5f, 0});
        root->AddComponent<MavuObject>();
        root->AddComponent<LayerControl>()->OrderValue = order;
        auto* touch = root->AddComponent<TouchControl>();
        if (grabbable) root->AddComponent<SelectionControl>();
        root->AddComponent<MoveControl>();
        root->AddComponent<engine::BoxCollider2D>();
        bottom->AddComponent<FindControl>();
        bottom->AddComponent<engine::BoxCollider2D>()->Offset = {0, 0.5f};
        touch->AddTouch(*touch, [this, name] { events.push_back(name + " touch"); });
        touch->AddDeTouch(*touch, [this, name] { events.push_back(name + " release"); });
        touch->AddClick(*touch, [this, name] { events.push_back(name + " click"); });
        return touch;
    }

    // Screen pixels of a world point.
    glm::vec2 Screen(glm::vec2 world) const {
        return glm::vec2(camera->WorldToScreenPoint({world, 50}));
    }
};

}  // namespace game::testing
