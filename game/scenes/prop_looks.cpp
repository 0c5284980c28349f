#include "game/scenes/prop_looks.h"

#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/all_in_world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/open_control.h"
#include "game/props/garden/swap_sprite_control.h"
#include "game/props/island/island_sun_control.h"
#include "game/props/toys/basket_control.h"
#include "game/props/toys/bear_btn_control.h"
#include "game/props/toys/move_switch_control.h"
#include "game/props/toys/sun_control.h"
#include "game/props/toys/ufo_control.h"
#include "game/props/toys/vertcial_drag_control.h"

namespace game {

namespace {

// The name a prop's looks are kept under.
std::string KeyOf(const MavuFunction& module) {
    const game::MavuObject* object = module.MavuObject.Get();
    if (object && object->MavuSave && object->MavuSave->ObjectID != 0)
        return std::to_string(object->MavuSave->ObjectID);
    return (object ? object->GetNode() : module.GetNode()).Name;
}

// A plain component (no MavuObject) is kept under its node's name.
std::string KeyOf(const engine::Component& component) {
    return component.GetNode().Name;
}

}  // namespace

std::string LooksFileOf(const std::string& roomFile) {
    return roomFile + ".looks";
}

nlohmann::json CollectPropLooks(engine::World& world) {
    nlohmann::json looks = nlohmann::json::object();
    for (SwapSpriteControl* swap : AllInWorld<SwapSpriteControl>(world)) {
        if (!swap->IsDestroying()) looks[KeyOf(*swap)]["swapped"] = swap->Swapped();
    }
    for (OpenControl* open : AllInWorld<OpenControl>(world)) {
        if (!open->IsDestroying()) looks[KeyOf(*open)]["open"] = open->Opening;
    }
    // A hanging basket where it was left along its rail and on its rope, and its lever.
    for (BasketControl* basket : AllInWorld<BasketControl>(world))
        looks[KeyOf(*basket)]["x"] = basket->GetNode().WorldPosition().x;
    for (VertcialDragControl* rope : AllInWorld<VertcialDragControl>(world))
        looks[KeyOf(*rope)]["y"] = rope->GetNode().WorldPosition().y;
    for (MoveSwitchControl* lever : AllInWorld<MoveSwitchControl>(world))
        looks[KeyOf(*lever)]["sliding"] = lever->Horizontal;
    for (SunControl* sun : AllInWorld<SunControl>(world)) {
        if (!sun->IsDestroying()) looks[KeyOf(*sun)]["day"] = sun->IsDay;
    }
    for (IslandSunControl* sun : AllInWorld<IslandSunControl>(world)) {
        if (!sun->IsDestroying()) looks[KeyOf(*sun)]["day"] = sun->IsDay;
    }
    for (UFOcontrol* saucer : AllInWorld<UFOcontrol>(world)) {
        if (!saucer->IsDestroying()) looks[KeyOf(*saucer)]["down"] = !saucer->OnTop;
    }
    for (BearBtnControl* show : AllInWorld<BearBtnControl>(world)) {
        if (!show->IsDestroying()) looks[KeyOf(*show)]["on"] = show->Active;
    }
    return {{"looks", std::move(looks)}};
}

void ApplyPropLooks(engine::World& world, const nlohmann::json& looks) {
    const nlohmann::json* all =
        looks.is_object() && looks.contains("looks") ? &looks["looks"] : nullptr;
    if (!all || !all->is_object()) return;
    auto look = [&](const auto& module, const char* what,
                    bool (nlohmann::json::*is)() const) -> const nlohmann::json* {
        const auto it = all->find(KeyOf(module));
        if (it == all->end() || !it->is_object()) return nullptr;
        const auto value = it->find(what);
        return value != it->end() && ((*value).*is)() ? &*value : nullptr;
    };
    constexpr auto flag = &nlohmann::json::is_boolean;
    constexpr auto number = &nlohmann::json::is_number;
    for (SwapSpriteControl* swap : AllInWorld<SwapSpriteControl>(world)) {
        if (const nlohmann::json* swapped = look(*swap, "swapped", flag))
            swap->SetSwapped(*swapped);
    }
    for (OpenControl* open : AllInWorld<OpenControl>(world)) {
        if (const nlohmann::json* opened = look(*open, "open", flag)) open->SetOpen(*opened);
    }
    for (BasketControl* basket : AllInWorld<BasketControl>(world)) {
        if (const nlohmann::json* x = look(*basket, "x", number)) basket->SetX(*x);
    }
    for (VertcialDragControl* rope : AllInWorld<VertcialDragControl>(world)) {
        if (const nlohmann::json* y = look(*rope, "y", number)) rope->SetY(*y);
    }
    for (MoveSwitchControl* lever : AllInWorld<MoveSwitchControl>(world)) {
        if (const nlohmann::json* sliding = look(*lever, "sliding", flag)) lever->SetMode(*sliding);
    }
    for (SunControl* sun : AllInWorld<SunControl>(world)) {
        if (const nlohmann::json* day = look(*sun, "day", flag)) sun->SetDay(*day);
    }
    for (IslandSunControl* sun : AllInWorld<IslandSunControl>(world)) {
        if (const nlohmann::json* day = look(*sun, "day", flag)) sun->SetDay(*day);
    }
    for (UFOcontrol* saucer : AllInWorld<UFOcontrol>(world)) {
        if (const nlohmann::json* down = look(*saucer, "down", flag)) saucer->SetDown(*down);
    }
    for (BearBtnControl* show : AllInWorld<BearBtnControl>(world)) {
        if (const nlohmann::json* on = look(*show, "on", flag)) show->SetOn(*on);
    }
}

SaveStatus SavePropLooks(engine::World& world, const std::string& roomFile) {
    const std::string text = CollectPropLooks(world).dump(1) + "\n";
    return WriteFileAtomically(
        LooksFileOf(roomFile),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void RestorePropLooks(engine::World& world, const std::string& roomFile) {
    const std::string path = LooksFileOf(roomFile);
    if (!IsRegularFile(path)) return;
    auto bytes = ReadFileBytes(path);
    nlohmann::json looks = bytes
                               ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false)
                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (looks.is_discarded() || !looks.is_object() || !looks.contains("looks") ||
        !looks["looks"].is_object()) {
        std::error_code error;
        std::filesystem::rename(path, path + ".damaged", error);
        engine::Log::Warning(
            "{}: not a looks file ({}); set aside, the props keep their first looks", path,
            bytes ? "not the expected JSON" : bytes.Err().Text());
        return;
    }
    ApplyPropLooks(world, looks);
}

}  // namespace game
