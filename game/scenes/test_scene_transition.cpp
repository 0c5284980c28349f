/*
 * Opens the long scene straight away and runs a small navigation bar over it. Awake publishes the
 * singleton and keeps the root alive, Start loads the scene, and after that Update derives the
 * highlight from the camera's position while NaviJump moves that camera. CurrentScene gates both:
 * outside LongScene they do nothing.
 */
#include "game/scenes/test_scene_transition.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/interaction/camera_controller.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"

namespace game {

engine::Handle<TestSceneTransition> TestSceneTransition::Instance;

void TestSceneTransition::Awake() {
    Instance = this;
    TargetXs = {-193.9f, -147.9f, -58.5f, 23.8f, 90.1f, 163.2f};
    // LoadScene destroys the scene's nodes; without this flag it would take this component's own
    // root along.
    GetNode().Root()->SetKeepAcrossScenes(true);
}

void TestSceneTransition::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void TestSceneTransition::Start() {
    LoadScene(LoadingCtrl::LongScene);
}

void TestSceneTransition::LoadScene(int index) {
    engine::World& world = GetWorld();
    world.DestroySceneNodes();
    if (!engine::ContentLibrary::Default().LoadScene(world, index))
        engine::Log::Error("test transition: scene {} did not load", index);
    if (CameraController* camera = CameraController::Instance.Get()) {
        camera->ResetWidth(LoadingCtrl::SceneWidth(index));
        camera->ResetCamera();
    }
    CurrentScene = index;
}

void TestSceneTransition::Update() {
    const CameraController* camera = CameraController::Instance.Get();
    if (CurrentScene != LoadingCtrl::LongScene || !camera || !NaviParent) return;
    // The highlight follows from the position alone, so a jump needs no call here; an index that
    // matches no child leaves every button unselected.
    const int highlighted = Main::HighlightedButton(camera->GetNode().WorldPosition().x);
    for (size_t i = 0; i < NaviParent->ChildCount(); ++i) {
        if (auto* image = NaviParent->Child(i)->GetComponent<engine::UiImage>())
            image->Sprite = int(i) == highlighted ? SelectedSprite : UnselectSprite;
    }
}

void TestSceneTransition::NaviJump(int jumpTarget) {
    CameraController* camera = CameraController::Instance.Get();
    if (CurrentScene != LoadingCtrl::LongScene || !camera || jumpTarget < 0 ||
        jumpTarget >= int(TargetXs.size()))
        return;
    glm::vec3 p = camera->GetNode().LocalPosition();
    p.x = TargetXs[size_t(jumpTarget)];
    camera->GetNode().SetLocalPosition(p);
    // Target_X_Pixel is the same x scaled by POSTOPIXEL; it is set together with the node, so that
    // position and target agree. Jump 3, for example, gives x 23.8.
    camera->Target_X_Pixel = p.x * camera->POSTOPIXEL;
}

namespace {
const bool registered =
    engine::RegisterComponent<TestSceneTransition>("TestSceneTransition", [](auto& type) {
        type.Field("NaviParent", &TestSceneTransition::NaviParent)
            .Field("SelectedSprite", &TestSceneTransition::SelectedSprite)
            .Field("UnselectSprite", &TestSceneTransition::UnselectSprite);
    });
}  // namespace

}  // namespace game
