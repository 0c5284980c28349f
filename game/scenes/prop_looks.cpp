#include "game/scenes/prop_looks.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/all_in_world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/open_control.h"
#include "game/props/food/coockable_control.h"
#include "game/props/garden/swap_sprite_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/shui_gang.h"
#include "game/props/liquids/shui_tong.h"
#include "game/props/liquids/water_fill_control.h"

namespace game {

namespace {

// The name a prop's looks are kept under: that of the object the module belongs to.
std::string KeyOf(const engine::Component& module) {
    const game::MavuObject* object = module.GetNode().GetComponentInParent<game::MavuObject>();
    if (object && object->MavuSave && object->MavuSave->ObjectID != 0)
        return std::to_string(object->MavuSave->ObjectID);
    return (object ? object->GetNode() : module.GetNode()).Name;
}

// The live modules of type T in the world.
template <class T>
std::vector<T*> Live(engine::World& world) {
    std::vector<T*> live = AllInWorld<T>(world);
    std::erase_if(live, [](const T* module) { return module->IsDestroying(); });
    return live;
}

std::optional<glm::vec4> ColorOf(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    glm::vec4 color;
    for (int k = 0; k < 4; ++k) {
        if (!value[k].is_number()) return std::nullopt;
        color[k] = std::clamp(value[k].get<float>(), 0.0f, 1.0f);
    }
    return color;
}

}  // namespace

std::string LooksFileOf(const std::string& roomFile) {
    return roomFile + ".looks";
}

nlohmann::json CollectPropLooks(engine::World& world) {
    nlohmann::json looks = nlohmann::json::object();
    for (SwapSpriteControl* swap : Live<SwapSpriteControl>(world))
        looks[KeyOf(*swap)]["swapped"] = swap->Swapped();
    for (OpenControl* open : Live<OpenControl>(world)) looks[KeyOf(*open)]["open"] = open->Opening;
    // Only what changed from the first look is kept: a food cooked, a drink in a cup.
    for (CoockableControl* food : Live<CoockableControl>(world)) {
        if (food->Cooked) looks[KeyOf(*food)]["cooked"] = true;
    }
    for (WaterFillControl* cup : Live<WaterFillControl>(world)) {
        if (!cup->Filled) continue;
        const glm::vec4 color = cup->DrinkColor();
        looks[KeyOf(*cup)]["drink"] = {color[0], color[1], color[2], color[3]};
    }
    for (BeerFill* tankard : Live<BeerFill>(world)) {
        if (tankard->Filled) looks[KeyOf(*tankard)]["full"] = true;
    }
    for (ShuiTong* bucket : Live<ShuiTong>(world)) looks[KeyOf(*bucket)]["full"] = bucket->Full();
    for (ShuiGang* vat : Live<ShuiGang>(world)) looks[KeyOf(*vat)]["water"] = vat->Height();
    return {{"looks", std::move(looks)}};
}

void ApplyPropLooks(engine::World& world, const nlohmann::json& looks) {
    const nlohmann::json* all =
        looks.is_object() && looks.contains("looks") ? &looks["looks"] : nullptr;
    if (!all || !all->is_object()) return;
    auto entry = [&](const engine::Component& module, const char* what) -> const nlohmann::json* {
        const auto it = all->find(KeyOf(module));
        if (it == all->end() || !it->is_object()) return nullptr;
        const auto value = it->find(what);
        return value != it->end() ? &*value : nullptr;
    };
    auto look = [&](const engine::Component& module, const char* what) -> const nlohmann::json* {
        const nlohmann::json* value = entry(module, what);
        return value && value->is_boolean() ? value : nullptr;
    };
    for (SwapSpriteControl* swap : AllInWorld<SwapSpriteControl>(world)) {
        if (const nlohmann::json* swapped = look(*swap, "swapped")) swap->SetSwapped(*swapped);
    }
    for (OpenControl* open : AllInWorld<OpenControl>(world)) {
        if (const nlohmann::json* opened = look(*open, "open")) open->SetOpen(*opened);
    }
    for (CoockableControl* food : AllInWorld<CoockableControl>(world)) {
        if (const nlohmann::json* cooked = look(*food, "cooked"); cooked && *cooked)
            food->ShowCooked();
    }
    for (WaterFillControl* cup : AllInWorld<WaterFillControl>(world)) {
        if (const nlohmann::json* drink = entry(*cup, "drink")) {
            if (const std::optional<glm::vec4> color = ColorOf(*drink)) cup->ShowFilled(*color);
        }
    }
    for (BeerFill* tankard : AllInWorld<BeerFill>(world)) {
        if (const nlohmann::json* full = look(*tankard, "full"); full && *full)
            tankard->ShowFilled();
    }
    for (ShuiTong* bucket : AllInWorld<ShuiTong>(world)) {
        if (const nlohmann::json* full = look(*bucket, "full")) bucket->SetFull(*full);
    }
    for (ShuiGang* vat : AllInWorld<ShuiGang>(world)) {
        if (const nlohmann::json* water = entry(*vat, "water"); water && water->is_number())
            vat->SetHeight(water->get<float>());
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
