#include "game/props/food/monkey_peach.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/selection_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {

void MonkeyPeach::Start() {
    if (SelectionControl* authored = CurrentSelection.Get())
        GetWorld().Destroy(&authored->GetNode());
    CurrentSelection.Reset();
    StartSequence("GrabNew", GrabNew());
}

void MonkeyPeach::Update() {
    const SelectionControl* peach = CurrentSelection.Get();
    if (!peach || !peach->Selected) return;
    CurrentSelection.Reset();
    StartSequence("GrabNew", GrabNew());
}

void MonkeyPeach::ShowPeach(SelectionControl* peach) {
    if (!peach) return;
    if (auto* layer = peach->GetNode().GetComponent<LayerControl>()) layer->SetEnabled(true);
}

engine::Sequence MonkeyPeach::GrabNew() {
    engine::Node& monkey = GetNode();
    co_await engine::Wait(WaitSeconds);
    for (float t = 0; t < ClimbSeconds; t += GetWorld().Time().DeltaTime) {
        monkey.SetLocalPosition(monkey.LocalPosition() +
                                glm::vec3(0, ClimbSpeed * GetWorld().Time().DeltaTime, 0));
        co_await engine::NextFrame();
    }
    glm::vec3 at = monkey.LocalPosition();
    monkey.SetLocalPosition({at.x, TopY, at.z});
    // A new prop of the room (a fresh ObjectID, saved once a child puts it down), held in the
    // hand; the hand's node (named "Saveable") keeps the room from saving a peach not yet taken.
    engine::Node* hand = PeachLocalTransform.Get();
    engine::Node* made = engine::Instantiate(GetWorld(), PeachPrefab, nullptr,
                                             (hand ? *hand : monkey).WorldPosition());
    engine::Handle<SelectionControl> peach;
    if (made) {
        made->SetParent(hand ? hand : &monkey);
        peach = made->GetComponent<SelectionControl>();
        game::MavuObject* object = made->GetComponent<game::MavuObject>();
        if (object) MavuObjectsLoader::AdoptMadeObject(*object);
        // It sits on the hand (a base when the scene gives it one) until a child takes it.
        FindControl* find = object ? object->GetMavuFunction<FindControl>() : nullptr;
        if (BaseControl* palm = hand ? hand->GetComponent<BaseControl>() : nullptr; palm && find)
            find->AttachRestored(*palm);
        // Hidden in the tree until the monkey brings it down.
        if (auto* layer = made->GetComponent<LayerControl>()) layer->SetEnabled(false);
    }
    CurrentSelection = peach;
    for (float t = 0; t < ClimbSeconds; t += GetWorld().Time().DeltaTime) {
        monkey.SetLocalPosition(monkey.LocalPosition() -
                                glm::vec3(0, ClimbSpeed * GetWorld().Time().DeltaTime, 0));
        if (monkey.LocalPosition().y < RevealY) ShowPeach(peach.Get());
        co_await engine::NextFrame();
    }
    at = monkey.LocalPosition();
    monkey.SetLocalPosition({at.x, RestY, at.z});
    ShowPeach(peach.Get());
}

namespace {
const bool registered = engine::RegisterComponent<MonkeyPeach>("MonkeyPeach", [](auto& type) {
    type.Field("PeachPrefab", &MonkeyPeach::PeachPrefab)
        .Field("CurrentSelection", &MonkeyPeach::CurrentSelection)
        .Field("PeachLocalTransform", &MonkeyPeach::PeachLocalTransform);
});
}  // namespace

}  // namespace game
