/*
 * Turns a tap into a served plate in two stages. CreatePlate makes the chosen template, frees its
 * objects from their common parent and hands each to the room. Init then waits a moment, ties the
 * food to the plate through the save data and drops the plate by imitating a touch and release.
 * The order of the objects carries meaning throughout: the first is the plate, the rest its food.
 */
#include "game/props/toys/plate_bell.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {

void PlateBell::Start() {
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { CreatePlate(); });
}

void PlateBell::CreatePlate() {
    PlayEffect(Sound, true, GetNode().WorldPosition());
    // The bell has already rung by now, so with nothing to serve it still sounds, but there is no
    // puff.
    if (Prefabs.empty()) return;
    const glm::vec3 at = SpawnPosition ? SpawnPosition->WorldPosition() : GetNode().WorldPosition();
    if (GlobalParameter* parameters = GlobalParameter::Instance.Get())
        parameters->SpawnEffect(GlobalParameter::PuffEffect, at, PuffLifetime);
    const engine::TemplateRef& chosen =
        Prefabs[size_t(GetWorld().Random().Range(0, int(Prefabs.size())))];
    engine::Node* made = engine::Instantiate(GetWorld(), chosen, nullptr, at);
    if (!made) return;
    // The objects are gathered before the loop takes them out of the tree, so the search sees the
    // whole set in its original order.
    std::vector<game::MavuObject*> objects;
    made->GetComponentsInChildren(objects);
    std::vector<engine::Handle<game::MavuObject>> served;
    for (game::MavuObject* object : objects) {
        engine::Node& node = object->GetNode();
        const glm::vec3 p = node.WorldPosition();
        // The place is written to the save data before the object is handed to the room.
        object->MavuSave->x = p.x;
        object->MavuSave->y = p.y;
        node.SetParent(nullptr, true);
        MavuObjectsLoader::AdoptMadeObject(*object);
        served.emplace_back(object);
    }
    // What held the served objects together is no object of the room.
    if (!made->GetComponent<game::MavuObject>()) GetWorld().Destroy(made);
    StartSequence("Init", Init(std::move(served)));
}

// Takes the list by value: the sequence lives on after CreatePlate has returned and needs its own
// copy. Handles are used because an object may be gone after the wait; without the plate nothing
// more is done.
engine::Sequence PlateBell::Init(std::vector<engine::Handle<game::MavuObject>> served) {
    co_await engine::Wait(SettleDelay);
    game::MavuObject* plate = served.empty() ? nullptr : served.front().Get();
    if (!plate) co_return;
    std::vector<BaseControl*> bases;
    plate->GetNode().GetComponentsInChildren(bases);
    for (size_t i = 1; i < served.size(); ++i) {
        game::MavuObject* food = served[i].Get();
        // Food that is gone is skipped, and if the plate has no base all the food stays
        // unattached.
        if (!food || bases.empty()) continue;
        // The link is written before the food is initialised with the plate as its parent. All the
        // food goes to the plate's first base: of three objects, numbers 1 and 2 both name the
        // base of number 0.
        food->MavuSave->Attaching = true;
        food->MavuSave->ParentObjectID = plate->MavuSave->ObjectID;
        food->MavuSave->ParentBaseID = bases.front()->BaseID;
        food->InitalizeMavuobject(plate);
    }
    plate->InitalizeMavuobject(nullptr);
    // Let go where it was served, it lands on what is below (the table).
    if (TouchControl* touch = plate->GetMavuFunction<TouchControl>()) {
        // A handle, because the touch module may be destroyed during the frame between touch and
        // release.
        engine::Handle<TouchControl> held(touch);
        touch->OnTouch(plate->GetNode().WorldPosition());
        co_await engine::NextFrame();
        if (held) held->OnDeTouch();
    }
}

namespace {
const bool registered = engine::RegisterComponent<PlateBell>("PlateBell", [](auto& type) {
    type.Field("SpawnPosition", &PlateBell::SpawnPosition).Field("Prefabs", &PlateBell::Prefabs);
});
}  // namespace

}  // namespace game
