/*
 * Rebuilds the head slots of the skeleton every frame from the props on the head base. Update
 * first empties the authored slot families, then hides and remembers new props in Finds, and
 * finally goes through Finds to draw what is still worn and to show again what has left. Because
 * clearing comes before drawing, a removed prop's picture goes from a cleared family without a
 * step of its own. Humans and dwarfs share this path and differ in the slots used.
 */
#include "game/characters/mask_scaler.h"

#include <algorithm>
#include <string>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

namespace {

constexpr int HunterSkin = 6;  // wears hats and masks in slots of its own

bool Has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

engine::Node& ObjectNode(FindControl& find) {
    game::MavuObject* object = find.MavuObject.Get();
    return object ? object->GetNode() : find.GetNode();
}

void ShowSprites(FindControl& find, bool shown) {
    std::vector<engine::SpriteRenderer*> sprites;
    ObjectNode(find).GetComponentsInChildren(sprites);
    for (engine::SpriteRenderer* sprite : sprites) sprite->SetEnabled(shown);
}

}  // namespace

void MaskScaler::Start() {
    m_Base = GetNode().GetComponent<BaseControl>();
    // Stops at the nearest ancestor with either rig; with none, Update returns early.
    for (engine::Node* n = GetNode().Parent(); n && !m_Spine && !m_SpineA; n = n->Parent()) {
        m_Spine = n->GetComponent<SpineControl>();
        m_SpineA = n->GetComponent<SpineControlAiRen>();
    }
}

const char* MaskScaler::HatOf(const std::string& name) {
    // The order matters, as the first part found anywhere in the name wins. "615" also contains a
    // "1", so it must be tested before the single digits to give "maozi30" and not "maozi4". A
    // name with both "1" and "2" gives "maozi3".
    static constexpr std::pair<const char*, const char*> hats[] = {
        {"840", "maozi1"}, {"615", "maozi30"}, {"747", "huangguan"}, {"745", "huangguanshuijing"},
        {"2", "maozi3"},   {"1", "maozi4"},    {"3", "maozi2"}};
    for (const auto& [part, hat] : hats) {
        if (Has(name, part)) return hat;
    }
    return "";
}

void MaskScaler::Update() {
    BaseControl* head = m_Base.Get();
    CharacterRigModule* rig = m_Spine ? static_cast<CharacterRigModule*>(m_Spine.Get())
                                      : static_cast<CharacterRigModule*>(m_SpineA.Get());
    if (!head || !rig) return;
    // At least one rig exists past the check above, so a missing human rig means a dwarf. It also
    // means m_Spine may be used wherever dwarf is false.
    const bool dwarf = !m_Spine;
    auto empty = [&](std::initializer_list<const char*> slots) {
        for (const char* slot : slots) rig->SetSlotAttachment(slot, "");
    };
    if (SetHuzi) empty({"huzi1", "huzi2", "huzi3", "huzi4"});
    if (SetMask) {
        if (dwarf) {
            empty({"mianmo1", "toutao1"});
        } else {
            empty({"mianmo1", "mianmo2", "toutao1"});
        }
    }
    if (SetMaozi) {
        if (dwarf) {
            empty({"maozi30"});
        } else {
            // A made character's own hat shows until a hat prop is worn.
            empty({"maozi3"});
            // Written before the worn props are drawn, so a hat prop that uses "maozi1" replaces
            // it within the same frame.
            rig->SetSlotAttachment("maozi1", m_Spine->OwnHat());
        }
    }

    auto worn = [&](const FindControl* find) {
        return std::any_of(head->Attachments.begin(), head->Attachments.end(),
                           [&](const auto& entry) { return entry.first.Get() == find; });
    };
    for (const auto& [handle, record] : head->Attachments) {
        FindControl* find = handle.Get();
        if (!find) continue;
        const bool known =
            std::any_of(Finds.begin(), Finds.end(), [&](const auto& f) { return f.Get() == find; });
        // Finds holds each prop once, so its sprites are hidden on arrival and not on every frame.
        if (known) continue;
        ShowSprites(*find, false);
        Finds.push_back(handle);
    }
    // Runs backwards so that erasing an entry does not shift those still to be visited. It also
    // makes the prop seen first the last one drawn, so its picture stays when two props use the
    // same slot.
    for (size_t i = Finds.size(); i-- > 0;) {
        FindControl* find = Finds[i].Get();
        // A destroyed prop has no sprites left to show, so only its entry is dropped.
        if (!find) {
            Finds.erase(Finds.begin() + std::ptrdiff_t(i));
        } else if (!worn(find)) {
            ShowSprites(*find, true);
            Finds.erase(Finds.begin() + std::ptrdiff_t(i));
        } else {
            // Drawn again every frame, because the families switched on above were emptied earlier
            // in this Update.
            ShowWorn(*rig, dwarf, ObjectNode(*find).Name);
        }
    }
}

// The tests are independent, so one name can fill several slots. Slot and attachment names may
// differ: "758" puts "mianmo3" into slot "mianmo1" on a human, but "mianmo2" into its own slot on
// skin 6.
void MaskScaler::ShowWorn(CharacterRigModule& rig, bool dwarf, const std::string& name) {
    if (Has(name, "732")) rig.SetSlotAttachment("huzi2", "huzi2");
    if (Has(name, "733")) rig.SetSlotAttachment("huzi4", "huzi4");
    if (Has(name, "758")) {
        if (dwarf) {
            rig.SetSlotAttachment("mianmo1", "mianmo1");
        } else if (rig.SkinIndex() == HunterSkin) {
            rig.SetSlotAttachment("mianmo2", "mianmo2");
        } else {
            rig.SetSlotAttachment("mianmo1", "mianmo3");
        }
    }
    if (Has(name, "toutao")) rig.SetSlotAttachment("toutao1", "toutao1");
    const std::string hat = HatOf(name);
    if (hat.empty()) return;
    // Only the slot depends on the wearer, not the picture: "840" shows "maozi1" in slot "maozi30"
    // on a dwarf, in "maozi3" on skin 6 and in "maozi1" on other humans.
    const char* slot = dwarf ? "maozi30" : rig.SkinIndex() == HunterSkin ? "maozi3" : "maozi1";
    rig.SetSlotAttachment(slot, hat);
}

namespace {
const bool registered = engine::RegisterComponent<MaskScaler>("MaskScaler", [](auto& type) {
    type.Field("SetMask", &MaskScaler::SetMask)
        .Field("SetHuzi", &MaskScaler::SetHuzi)
        .Field("SetMaozi", &MaskScaler::SetMaozi);
});
}  // namespace

}  // namespace game
