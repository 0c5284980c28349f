/*
 * Turns the state of props into JSON and back. SavePropLooks has CollectPropLooks gather the
 * entries and writes them as text; RestorePropLooks reads and checks the file, then hands it to
 * ApplyPropLooks, which sets the state through the modules it finds in the world. Both directions
 * must use the same key function, KeyOf or PropKeyOf, and the same field name for a module, or its
 * look is written but not found again. Modules that share a key keep their fields side by side in
 * one entry.
 */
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
#include "game/props/island/island_sun_control.h"
#include "game/props/liquids/beer_fill.h"
#include "game/props/liquids/shui_gang.h"
#include "game/props/liquids/shui_tong.h"
#include "game/props/liquids/water_fill_control.h"
#include "game/props/toys/basket_control.h"
#include "game/props/toys/bear_btn_control.h"
#include "game/props/toys/move_switch_control.h"
#include "game/props/toys/sun_control.h"
#include "game/props/toys/ufo_control.h"
#include "game/props/toys/vertcial_drag_control.h"

namespace game {

namespace {

// The name an object's looks are kept under.
std::string KeyOf(const game::MavuObject* object, const engine::Node& fallback) {
    // An ObjectID of 0 does not tell props apart, so the node's name is used instead. Two such
    // props with the same name share an entry: the last one collected sets the field, and both get
    // it on restore.
    if (object && object->MavuSave && object->MavuSave->ObjectID != 0)
        return std::to_string(object->MavuSave->ObjectID);
    return (object ? object->GetNode() : fallback).Name;
}

// The name a prop's looks are kept under.
std::string KeyOf(const MavuFunction& module) {
    return KeyOf(module.MavuObject.Get(), module.GetNode());
}

// A plain component (no MavuObject) is kept under its node's name.
std::string KeyOf(const engine::Component& component) {
    return component.GetNode().Name;
}

// A plain component of a prop (a tankard's drink, the bucket) is kept under the prop's name.
std::string PropKeyOf(const engine::Component& component) {
    // The component may sit on a node below the prop's own, so the MavuObject is looked for up the
    // parents. When there is none, the component's own node gives the name.
    return KeyOf(component.GetNode().GetComponentInParent<game::MavuObject>(), component.GetNode());
}

// The live modules of type T in the world.
template <class T>
std::vector<T*> Live(engine::World& world) {
    std::vector<T*> live = AllInWorld<T>(world);
    // A module on its way out is dropped, so that it neither leaves an entry nor overwrites that
    // of a live prop with the same key.
    std::erase_if(live, [](const T* module) { return module->IsDestroying(); });
    return live;
}

std::optional<glm::vec4> ColorOf(const nlohmann::json& value) {
    // Anything but a list of four numbers gives no colour, and each number is clamped: [1, 1.5,
    // -0.2, 1] becomes (1, 1, 0, 1).
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    glm::vec4 color;
    for (int k = 0; k < 4; ++k) {
        // Tested before the conversion because get<float> throws on a string, for example.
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
    // Made an object from the start: a room with nothing to record then gives an empty object. A
    // default value would stay null, and RestorePropLooks would set such a file aside as damaged.
    nlohmann::json looks = nlohmann::json::object();
    // Written for both states, so a prop that is built swapped can be put back to unswapped on
    // restore.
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
        if (tankard->Filled) looks[PropKeyOf(*tankard)]["full"] = true;
    }
    // Unlike the tankard, the bucket is recorded when empty too, and ApplyPropLooks passes that
    // false on to SetFull.
    for (ShuiTong* bucket : Live<ShuiTong>(world))
        looks[PropKeyOf(*bucket)]["full"] = bucket->Full();
    for (ShuiGang* vat : Live<ShuiGang>(world)) looks[PropKeyOf(*vat)]["water"] = vat->Height();
    // A hanging basket where it was left along its rail and on its rope, and its lever.
    for (BasketControl* basket : AllInWorld<BasketControl>(world))
        looks[KeyOf(*basket)]["x"] = basket->GetNode().WorldPosition().x;
    for (VertcialDragControl* rope : AllInWorld<VertcialDragControl>(world))
        looks[KeyOf(*rope)]["y"] = rope->GetNode().WorldPosition().y;
    for (MoveSwitchControl* lever : AllInWorld<MoveSwitchControl>(world))
        looks[KeyOf(*lever)]["sliding"] = lever->Horizontal;
    // These modules come straight from AllInWorld, so the test that Live makes is done inside the
    // loop.
    for (SunControl* sun : AllInWorld<SunControl>(world)) {
        if (!sun->IsDestroying()) looks[KeyOf(*sun)]["day"] = sun->IsDay;
    }
    for (IslandSunControl* sun : AllInWorld<IslandSunControl>(world)) {
        if (!sun->IsDestroying()) looks[KeyOf(*sun)]["day"] = sun->IsDay;
    }
    for (UFOcontrol* saucer : AllInWorld<UFOcontrol>(world)) {
        // Stored the other way round from the member: a saucer with OnTop true gives "down":
        // false.
        if (!saucer->IsDestroying()) looks[KeyOf(*saucer)]["down"] = !saucer->OnTop;
    }
    for (BearBtnControl* show : AllInWorld<BearBtnControl>(world)) {
        if (!show->IsDestroying()) looks[KeyOf(*show)]["on"] = show->Active;
    }
    return {{"looks", std::move(looks)}};
}

void ApplyPropLooks(engine::World& world, const nlohmann::json& looks) {
    // The const operator[] may not be used with a key that is absent, so contains is asked first.
    const nlohmann::json* all =
        looks.is_object() && looks.contains("looks") ? &looks["looks"] : nullptr;
    if (!all || !all->is_object()) return;
    // Gives a value only when the entry, the field and its type all fit, and null otherwise, which
    // leaves the prop as it was built. An "open" of 1 is thus skipped, where converting it to bool
    // would throw. The pointer leads into the caller's JSON, so nothing is copied.
    auto lookUnder = [&](const std::string& key, const char* what,
                         bool (nlohmann::json::*is)() const) -> const nlohmann::json* {
        const auto it = all->find(key);
        if (it == all->end() || !it->is_object()) return nullptr;
        const auto value = it->find(what);
        return value != it->end() && ((*value).*is)() ? &*value : nullptr;
    };
    // The auto parameter keeps the module's own type, so KeyOf resolves to the same overload as in
    // CollectPropLooks. Taking an engine::Component here would pick the node name even for props
    // stored under their ObjectID.
    auto look = [&](const auto& module, const char* what, bool (nlohmann::json::*is)() const) {
        return lookUnder(KeyOf(module), what, is);
    };
    auto propLook = [&](const engine::Component& module, const char* what,
                        bool (nlohmann::json::*is)()
                            const) { return lookUnder(PropKeyOf(module), what, is); };
    constexpr auto flag = &nlohmann::json::is_boolean;
    constexpr auto number = &nlohmann::json::is_number;
    constexpr auto list = &nlohmann::json::is_array;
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
    for (CoockableControl* food : AllInWorld<CoockableControl>(world)) {
        // A stored false is passed over, as this loop can only turn the cooked look on.
        if (const nlohmann::json* cooked = look(*food, "cooked", flag); cooked && *cooked)
            food->ShowCooked();
    }
    for (WaterFillControl* cup : AllInWorld<WaterFillControl>(world)) {
        if (const nlohmann::json* drink = look(*cup, "drink", list)) {
            // A list of the wrong length passes the array test above but gets no colour from
            // ColorOf, and the cup stays as it was built.
            if (const std::optional<glm::vec4> color = ColorOf(*drink)) cup->ShowFilled(*color);
        }
    }
    for (BeerFill* tankard : AllInWorld<BeerFill>(world)) {
        if (const nlohmann::json* full = propLook(*tankard, "full", flag); full && *full)
            tankard->ShowFilled();
    }
    for (ShuiTong* bucket : AllInWorld<ShuiTong>(world)) {
        if (const nlohmann::json* full = propLook(*bucket, "full", flag)) bucket->SetFull(*full);
    }
    for (ShuiGang* vat : AllInWorld<ShuiGang>(world)) {
        // The number test lets whole numbers through as well: a height stored as 2 comes back as
        // 2.0.
        if (const nlohmann::json* water = propLook(*vat, "water", number))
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
    // A room without a looks file is an ordinary case, so it leaves here, before the rename and
    // the warning below.
    if (!IsRegularFile(path)) return;
    auto bytes = ReadFileBytes(path);
    // Parsing runs with exceptions off, so broken text yields a discarded value. A failed read is
    // given the same value, and one test then covers both.
    nlohmann::json looks = bytes
                               ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false)
                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (looks.is_discarded() || !looks.is_object() || !looks.contains("looks") ||
        !looks["looks"].is_object()) {
        std::error_code error;
        // Moving the bad file away keeps the next save from writing over it. An earlier ".damaged"
        // file is replaced, and a rename that fails is ignored, so the room still opens.
        std::filesystem::rename(path, path + ".damaged", error);
        engine::Log::Warning(
            "{}: not a looks file ({}); set aside, the props keep their first looks", path,
            bytes ? "not the expected JSON" : bytes.Err().Text());
        return;
    }
    ApplyPropLooks(world, looks);
}

}  // namespace game
