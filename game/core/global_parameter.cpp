/*
 * Serves a room as one shared component, reached through Instance, for light, positions, food
 * pairs, effects and new objects. Making an object takes the longest path: CreateObject builds and
 * hides a copy, then two sequences run on this component, one showing the copy and playing a touch
 * and release on it, the other scattering stars around it. The static light functions go through
 * Instance and so also work when there is no room. The block at the end registers the fields by
 * name, so that content can fill them.
 */
#include "game/core/global_parameter.h"

#include <array>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/render_world.h"
#include "game/core/mavu_object.h"
#include "game/core/screen_position.h"
#include "game/interaction/base_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/mavu_objects_loader.h"
#include "game/scenes/room_autosave.h"

namespace game {

engine::Handle<GlobalParameter> GlobalParameter::Instance;

void GlobalParameter::Awake() {
    Instance = this;
    // The renderer reads the light from here at every frame: the day and the night change it.
    engine::Handle<GlobalParameter> self(this);
    // The callback is kept by the render world, so it captures a handle and not a bare this: if
    // the component is gone, it answers white instead of reading a dead object.
    GetWorld().Service<engine::RenderWorld>().GlobalLightSource = [self] {
        return self ? self->GlobalLight : glm::vec4(1.0f);
    };
}

void GlobalParameter::OnDestroy() {
    // A component that a newer one has replaced stops here; otherwise it would wipe the Instance
    // and the light callback that now belong to its successor.
    if (Instance.Get() != this) return;
    Instance.Reset();
    GetWorld().Service<engine::RenderWorld>().GlobalLightSource = nullptr;
}

glm::vec3 GlobalParameter::GamePosToScreenPos(const glm::vec3& worldPos) {
    // The game:: prefix is needed: without it the name finds this member, which takes one
    // argument, and not the free function.
    return game::GamePosToScreenPos(GetWorld(), worldPos);
}

glm::vec3 GlobalParameter::ScreenPosToGamePos(const glm::vec3& inputPosition) {
    return game::ScreenPosToGamePos(GetWorld(), inputPosition);
}

const engine::TemplateRef* GlobalParameter::GetCombinePrefab(CombineType t1, CombineType t2) const {
    using C = CombineType;
    // The table points at this component's own fields, so a returned pointer is good only while
    // the component lives.
    const std::array<std::tuple<C, C, const engine::TemplateRef*>, 7> pairs{{
        {C::Toast, C::Carrot, &ToastCarrot},
        {C::Toast, C::Sausage, &ToastSausage},
        {C::ChickenLeg, C::Bread, &ChickenBread},
        {C::ChickenLeg, C::Toast, &ChickenToast},
        {C::Tomato, C::TBread1, &TBread1},
        {C::Tomato, C::TBread2, &TBread2},
        {C::Tomato, C::TBread3, &TBread3},
    }};
    for (const auto& [a, b, result] : pairs) {
        // Each pair stands once and is tested both ways round: (Carrot, Toast) matches the first
        // row by its second half and gives ToastCarrot.
        if ((t1 == a && t2 == b) || (t1 == b && t2 == a)) return result->Empty() ? nullptr : result;
    }
    return nullptr;
}

engine::Node* GlobalParameter::SpawnEffect(int index, const glm::vec3& pos, float lifetime) {
    // The list is filled by content and may be shorter than the effect constants reach: with 7
    // entries, StarEffect (7) is out of range and gives null.
    if (index < 0 || index >= int(RunTimeEffects.size())) return nullptr;
    engine::Node* effect =
        engine::Instantiate(GetWorld(), RunTimeEffects[size_t(index)], nullptr, pos);
    if (!effect) return nullptr;
    engine::Handle<engine::Node> handle(effect);
    // The effect may be destroyed by other code before its time is up, so the timer holds a handle
    // and looks again before destroying.
    Invoke("destroy effect", lifetime, [this, handle] {
        if (engine::Node* n = handle.Get()) GetWorld().Destroy(n);
    });
    return effect;
}

engine::Node* GlobalParameter::CreateObject(const engine::TemplateRef& prefab,
                                            const glm::vec3& pos) {
    // The puff does not depend on the copy: it is spawned even when the prefab then fails to
    // instantiate and null is returned.
    SpawnEffect(PuffEffect, pos, 2.0f);
    engine::Node* obj = engine::Instantiate(GetWorld(), prefab, nullptr, pos);
    if (!obj) return nullptr;
    MavuObject* made = obj->GetComponent<MavuObject>();
    if (made) {
        // Its own identity in the room, clashing with nothing alive or saved.
        made->MavuSave->ObjectID = MavuObjectsLoader::NewObjectID(GetWorld(), obj->InstanceId());
    }
    // A prefab without MavuObject or MoveControl is accepted; it merely skips these steps and is
    // still shown later.
    if (MoveControl* move = made ? made->GetMavuFunction<MoveControl>() : nullptr)
        move->TargetPosition = pos;
    // The copy stays hidden until DelayInit shows it 0.1 seconds later. Both sequences belong to
    // this component, not to the hidden copy.
    obj->SetActive(false);
    StartSequence("DelayInit", DelayInit(obj));
    StartSequence("StarEffects", StarEffects(obj));
    return obj;
}

engine::Sequence GlobalParameter::DelayInit(engine::Handle<engine::Node> obj) {
    co_await engine::Wait(0.1f);
    // The copy can be destroyed during any wait, so its handle is tested after each one before
    // use.
    if (!obj) co_return;
    obj->SetActive(true);
    // Its modules must have found one another before it is handled like a touched object.
    GetWorld().RunPendingStarts(obj.Get());
    const MavuObject* made = obj->GetComponent<MavuObject>();
    engine::Handle<TouchControl> touch = made ? made->GetMavuFunction<TouchControl>() : nullptr;
    if (!touch) co_return;
    // Saved a moment after it is put down, now and whenever a child moves it.
    if (RoomAutosave* autosave = RoomAutosave::Instance.Get()) autosave->Watch(*touch);
    // The autosave watch is set before this touch, so the release one frame later is already
    // covered by it.
    touch->OnTouch(obj->WorldPosition());
    co_await engine::NextFrame();
    if (touch) touch->OnDeTouch();
}

engine::Sequence GlobalParameter::StarEffects(engine::Handle<engine::Node> made) {
    const int count = GetWorld().Random().Range(3, 6);
    // Stars come one after another, each living as long as the wait, so 4 of them take about 2.7
    // seconds. The position is read anew each round, so they follow a falling object, and they
    // stop once it is destroyed.
    for (int i = 0; i < count && made; ++i) {
        engine::Random& random = GetWorld().Random();
        const glm::vec3 offset{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0};
        SpawnEffect(StarEffect, made->WorldPosition() + offset, 0.667f);
        co_await engine::Wait(0.667f);
    }
}

glm::vec4 GlobalParameter::RoomLight() {
    const GlobalParameter* parameters = Instance.Get();
    return parameters ? parameters->GlobalLight : glm::vec4(1.0f);
}

void GlobalParameter::SetRoomLight(const glm::vec4& colour) {
    if (GlobalParameter* parameters = Instance.Get()) parameters->GlobalLight = colour;
}

bool GlobalParameter::UpdateMovement(const BaseControl& t) {
    return game::UpdateMovement(t);
}

bool GlobalParameter::OverrideMove(const BaseControl& t) {
    return game::OverrideMove(t);
}

namespace {
// Initialising this constant is what runs the registration; the value itself is not read here. The
// strings are separate from the C++ names, so renaming a member leaves its registered name as it
// was.
const bool registered = [] {
    engine::RegisterEnum<CombineType>("CombineType", {{"Toast", CombineType::Toast},
                                                      {"Carrot", CombineType::Carrot},
                                                      {"Sausage", CombineType::Sausage},
                                                      {"Bread", CombineType::Bread},
                                                      {"ChickenLeg", CombineType::ChickenLeg},
                                                      {"Tomato", CombineType::Tomato},
                                                      {"TBread1", CombineType::TBread1},
                                                      {"TBread2", CombineType::TBread2},
                                                      {"TBread3", CombineType::TBread3}});
    return engine::RegisterComponent<GlobalParameter>("GlobalParameter", [](auto& type) {
        using G = GlobalParameter;
        type.Field("GlobalLight", &G::GlobalLight)
            .Field("LightColor_Day", &G::LightColor_Day)
            .Field("LightColor_Night", &G::LightColor_Night)
            .Field("RunTimeEffects", &G::RunTimeEffects)
            .Field("MusicSymbols", &G::MusicSymbols)
            .Field("ToastSausage", &G::ToastSausage)
            .Field("ToastCarrot", &G::ToastCarrot)
            .Field("ChickenToast", &G::ChickenToast)
            .Field("ChickenBread", &G::ChickenBread)
            .Field("TBread1", &G::TBread1)
            .Field("TBread2", &G::TBread2)
            .Field("TBread3", &G::TBread3);
    });
}();
}  // namespace

}  // namespace game
