#pragma once
// A world with one canvas at the reference size (scale 1, so canvas units are screen pixels,
// origin at the bottom-left), helpers to make UI nodes, and frames stepped with input.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"

namespace engine {

struct UiFixture : testing::Test {
    static constexpr float FrameTime = 1.0f / 60;

    World world;
    Input& input = world.Service<Input>();
    UiEventSystem& events = world.Service<UiEventSystem>();
    Canvas* canvas = nullptr;

    void SetUp() override {
        input.SetScreenSize({1920, 1080});
        Node* root = world.CreateNode("canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->Layout({1920, 1080});
    }

    // A node whose rect spans [lo, hi]: under the canvas (parent null) in screen pixels, anchored
    // at the bottom-left; under `parent`, in its units from its centre. The pivot is in the
    // middle.
    RectTransform* Rect(const char* name, glm::vec2 lo, glm::vec2 hi, Node* parent = nullptr) {
        Node* node = world.CreateNode(name, parent ? parent : &canvas->GetNode());
        auto* rect = node->AddComponent<RectTransform>();
        rect->AnchorMin = rect->AnchorMax = parent ? glm::vec2(0.5f) : glm::vec2(0.0f);
        rect->SizeDelta = hi - lo;
        rect->SetAnchoredPosition((lo + hi) * 0.5f);
        return rect;
    }
    // Like Rect, with a plain image that takes presses.
    UiImage* Image(const char* name, glm::vec2 lo, glm::vec2 hi, Node* parent = nullptr) {
        return Rect(name, lo, hi, parent)->GetNode().AddComponent<UiImage>();
    }

    // One frame after the input changes that `act` makes.
    template <class Act>
    void Frame(Act act) {
        act();
        Frame();
    }
    void Frame() {
        input.BeginFrame();
        world.Step(FrameTime);
    }
};

}  // namespace engine
