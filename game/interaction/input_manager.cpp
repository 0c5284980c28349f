/*
 * Turns touches and the mouse into clicks, carried objects and camera scrolling. Update keeps one
 * TouchInfo per pointer in Touches until the pointer lifts or vanishes. BeginPress picks what lies
 * under it, then TouchStep leads it into one of three courses: scrolling, carrying the object
 * (InSelection) or doing nothing more (Inert). Release ends a carry, and HeldByAnother reads the
 * shared records to keep two fingers from carrying one object.
 */
#include "game/interaction/input_manager.h"
#include "engine/content/registry.h"

#include <algorithm>
#include <cfloat>
#include <optional>

#include "engine/core/node.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_event_system.h"
#include "game/characters/emote_control.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/core/screen_position.h"
#include "game/interaction/base_control.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/loading_ctrl.h"

namespace game {

using engine::TouchPhase;

engine::Handle<InputManager> InputManager::Instance;

namespace {

void SetInstantGo(TouchControl* object, bool on) {
    if (!object) return;
    if (MoveControl* move = object->Move.Get()) move->InstantGo = on;
}

void CameraStep(float x, float divide) {
    if (CameraController* camera = CameraController::Instance.Get())
        camera->UpdateCameraX(x, divide);
}

}  // namespace

void InputManager::Awake() {
    Instance = this;
    TouchMode = GetWorld().Service<engine::Input>().TouchSupported();
}

void InputManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

glm::vec3 InputManager::Game(glm::vec2 screen) {
    return ScreenPosToGamePos(GetWorld(), {screen, 0});
}

glm::vec3 InputManager::GetTouchPosition(int id, bool world) {
    engine::Input& input = GetWorld().Service<engine::Input>();
    glm::vec2 p = input.MousePosition();
    // In touch mode the first finger counts; with no finger down the mouse position is used.
    if (TouchMode && !input.Touches().empty()) p = input.Touches().front().Position;
    return world ? Game(p) : glm::vec3(p, 0);
}

TouchControl* InputManager::Pick(glm::vec2 screen) {
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    const glm::vec3 point = ScreenPosToGamePos(GetWorld(), {screen, 0});
    // A ray without direction acts as a point test, giving the colliders under the finger.
    const auto hits =
        physics.RaycastAll(glm::vec2(point), {0, 0}, 999, physics.Layers.GetMask({"Selection"}));
    TouchControl* picked = nullptr;
    float best = -FLT_MAX;
    for (const engine::Collider2DHit& hit : hits) {
        TouchControl* candidate = hit.Collider->GetNode().GetComponentInParent<TouchControl>();
        if (!candidate) continue;
        game::MavuObject* object = candidate->MavuObject.Get();
        LayerControl* layer = object ? object->GetMavuFunction<LayerControl>() : nullptr;
        // Three ranks, each overriding the one before: the object's layer order, its own sprite's
        // order, its base's cover order.
        float value = layer ? float(layer->OrderValue) : 0;
        bool onSelectionLayer = false;
        if (auto* sprite = candidate->GetNode().GetComponent<engine::SpriteRenderer>();
            sprite && layer && !layer->DONTINIT) {
            value = float(sprite->OrderInLayer);
            onSelectionLayer = sprite->SortingLayer == engine::SortingLayer::Selection;
        }
        if (BaseControl* base = object ? object->GetMavuFunction<BaseControl>() : nullptr) {
            // A covered base is ranked by its cover, drawn in front of what it holds.
            if (engine::SpriteRenderer* cover = base->Cover.Get();
                cover && base->BaseKey != content_names::FishKey) {
                value = float(cover->OrderInLayer);
            }
        }
        // The highest rank wins and a tie keeps the earlier hit: 12, 30, 30 picks the second. A
        // candidate on the Selection sorting layer replaces the current pick even when its order
        // is lower.
        if (value > best || onSelectionLayer) {
            picked = candidate;
            best = value;
        }
    }
    return picked;
}

// An object that cannot be grabbed stays in SelectedObject although the finger scrolls, so a short
// tap on it still clicks.
bool InputManager::ScrollsInsteadOfGrabbing(const TouchControl* picked) const {
    return !picked || (!picked->Selection && picked->PositionChangeCallBacksV3.empty());
}

bool InputManager::HeldByAnother(const TouchControl* object, const TouchInfo* self) const {
    if (!object) return false;
    for (const auto& [id, info] : Touches) {
        // Only a finger that has picked the object up counts; one merely pressing it does not,
        // which is why TouchStep asks again before grabbing.
        if (&info != self && info.InSelection && info.SelectedObject.Get() == object) return true;
    }
    return false;
}

void InputManager::Update() {
    if (LoadingCtrl* loading = LoadingCtrl::Instance.Get(); loading && loading->Loading) return;
    engine::Input& input = GetWorld().Service<engine::Input>();
    std::vector<engine::Touch> pointers = input.Touches();
    if (const std::optional<engine::Touch>& mouse = input.MouseTouch()) pointers.push_back(*mouse);
    for (const engine::Touch& touch : pointers) {
        auto [it, isNew] = Touches.try_emplace(touch.FingerId);
        TouchInfo& info = it->second;
        // Stored first, since the steps below read the phase and position from the record.
        info.MyTouch = touch;
        if (isNew) CloseFarEmotePanel(touch.Position);
        const bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
        if (isNew && touch.Phase != TouchPhase::Began && !ended) {
            // First seen after a scene change that swallowed its press: it starts as a new one.
            BeginPress(info);
        } else {
            // A pointer first seen as already ended also comes here, so it presses nothing.
            TouchStep(info);
        }
        // At once, so a finger lifted and put down again between two frames presses afresh.
        if (ended) Touches.erase(it);
    }
    // A finger that lifted while a scene change swallowed its frames leaves no record behind.
    std::erase_if(Touches, [&](const auto& entry) {
        return std::none_of(pointers.begin(), pointers.end(),
                            [&](const engine::Touch& t) { return t.FingerId == entry.first; });
    });
}

void InputManager::BeginPress(TouchInfo& info) {
    info.LastScreenPosition = info.MyTouch.Position;
    if (GetWorld().Service<engine::UiEventSystem>().IsPointerOverUi(info.MyTouch.FingerId)) {
        info.Inert = true;  // a press on a button is the button's, not the room's
        return;
    }
    TouchControl* picked = Pick(info.MyTouch.Position);
    if (HeldByAnother(picked, &info)) {
        info.Inert = true;  // another finger holds it: no grab, scroll or click from this one
        return;
    }
    info.SelectedObject = picked;
    info.UpdateCamera = ScrollsInsteadOfGrabbing(picked);
}

void InputManager::TouchStep(TouchInfo& info) {
    const engine::Touch& touch = info.MyTouch;
    switch (touch.Phase) {
        case TouchPhase::Began:
            BeginPress(info);
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (info.Inert) return;
            TouchControl* object = info.SelectedObject.Get();
            // ClickingTime grows only in frames after the press, so a press and lift in
            // consecutive frames adds nothing to it.
            if (object && !info.InSelection && info.ClickingTime < TapTime)
                object->OnClick(Game(touch.Position));
            if (info.InSelection) Release(info);
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            break;
    }
    if (info.Inert) return;
    info.ClickingTime += GetWorld().Time().DeltaTime;
    if (info.UpdateCamera) {
        // A finger going from 500 to 512 passes 12: the camera goes left, and the room follows the
        // finger.
        CameraStep(touch.Position.x - info.LastScreenPosition.x, 3);
    } else if (info.InSelection) {
        TouchControl* object = info.SelectedObject.Get();
        if (!object) {
            // The held object is gone: let go without a word.
            info.InSelection = false;
            info.Inert = true;
            EndEdgeScroll(info);
            return;
        }
        object->OnTouchPositionChanged(Game(touch.Position));
        EdgeScroll(info);
        return;
    } else {
        // What the press landed on is what the finger picks up, however fast it left it.
        TouchControl* pressed = info.SelectedObject.Get();
        // Another finger may have picked it up since the press; this one then scrolls, starting
        // next frame from the position stored below.
        if (HeldByAnother(pressed, &info)) pressed = nullptr;
        if (!pressed) {
            info.SelectedObject.Reset();
            info.UpdateCamera = true;
        } else if (info.ClickingTime > TapTime ||
                   glm::distance(touch.Position, info.LastScreenPosition) > DragStartPixels) {
            if (pressed->OnTouch(Game(touch.Position))) {
                info.InSelection = true;
            } else {
                info.Inert = true;  // refused (a busy track): nothing more until the finger lifts
            }
        }
    }
    // Stored each frame, so scrolling gets the step since the last frame and the pick-up test
    // measures one frame's movement; a slower drag waits for TapTime instead.
    info.LastScreenPosition = touch.Position;
}

void InputManager::Release(TouchInfo& info) {
    // Cleared first, so whatever OnDeTouch reaches finds the object no longer held by this finger.
    // InstantGo keeps its value until OnDeTouch is done.
    info.InSelection = false;
    if (TouchControl* object = info.SelectedObject.Get()) {
        object->OnDeTouch();
        SetInstantGo(object, false);
    }
    EndEdgeScroll(info);
}

// Feeds the camera made-up drag steps that grow towards the edge. With a width of 1000, x 1000
// gives -5 pixels and x 960 gives -3, moving the view right; x 50 gives 2.5, moving it left. The
// right zone starts at 950 but is measured from 900, so it begins at half strength.
void InputManager::EdgeScroll(TouchInfo& info) {
    const float w = float(GetWorld().Service<engine::Input>().ScreenSize().x);
    const float x = info.MyTouch.Position.x;
    bool scrolling = false;
    if (x > 0.95f * w) {
        CameraStep(-((x - 0.9f * w) / (0.1f * w)) * 0.005f * w, 1);
        scrolling = true;
    } else if (x < 0.1f * w) {
        CameraStep(((0.1f * w - x) / (0.1f * w)) * 0.005f * w, 1);
        scrolling = true;
    }
    // Done before the flag is overwritten, because EndEdgeScroll stops the glide only if the flag
    // still says that scrolling was on.
    if (!scrolling) EndEdgeScroll(info);
    info.EdgeScrolling = scrolling;
    SetInstantGo(info.SelectedObject.Get(), scrolling);
}

void InputManager::EndEdgeScroll(TouchInfo& info) {
    // The room stops with the prop: an edge scroll is no fling to glide on from.
    if (info.EdgeScrolling) {
        if (CameraController* camera = CameraController::Instance.Get()) camera->StopGlide();
    }
    info.EdgeScrolling = false;
}

void InputManager::CloseFarEmotePanel(glm::vec2 screenPosition) {
    // The panel gets screen pixels, not the room position that objects get.
    if (EmoteControl* panel = EmoteControl::Instance())
        panel->EmoteCheck({screenPosition.x, screenPosition.y, 0});
}

// Records stay and turn inert instead of being erased: a finger still down would otherwise look
// new to Update and press again.
void InputManager::ReleaseAll() {
    for (auto& [id, info] : Touches) {
        if (info.InSelection) Release(info);
        info.Inert = true;
    }
}

namespace {
const bool registered = engine::RegisterComponent<InputManager>(
    "InputManager", [](auto& type) { type.Field("TouchMode", &InputManager::TouchMode); });
}  // namespace

}  // namespace game
