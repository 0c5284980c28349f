// The human rig's look: skin, outfit, skin tint and the pieces only some skins show.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/characters/character_sizes.h"
#include "game/characters/skin_tables.h"
#include "game/characters/spine_control.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_look.h"
#include "game/interaction/base_control.h"
#include "game/interaction/selection_control.h"

namespace game {

namespace {

constexpr int FaceOfPrince = 23;  // wears "biaoqing35"
constexpr int NoHeadCloth = 40;   // the outfit without a "tousha" piece

bool IsGuard(int skin) {
    return skin >= 16 && skin <= 19;
}

}  // namespace

// Makes the controls that later look and face calls fetch by slot name, then puts on the default
// mouth and body. The text form of SetAttachment is given a whole piece name here, where the
// number form is given only the number.
void SpineControl::CreateSlotControls() {
    auto make = [&](std::string_view slot, std::string_view prefix = "") {
        MakeSlotControl(slot, prefix);
    };
    // The face: expression pieces start empty, the plain mouth shows.
    for (const std::string& slot : ExpressionSlots()) make(slot);
    SlotControl("zui1")->SetAttachment(std::string("zui1"));
    // The clothes, hats and body.
    for (const char* slot :
         {"youdoupeng", "zuodoupeng", "maozi1", "toutao1", "huzi1", "xianglian1", "jian1",
          "erhuan36", "wangguan36", "yanqiu1", "biaoqing1", "toufa1", "tou1"})
        make(slot);
    for (const OutfitSlot& outfit : OutfitSlots) make(outfit.Slot, outfit.Prefix);
    for (const char* slot : {"maozihoumian28", "hudiejie2"}) make(slot);
    for (std::string_view slot : BodySlots) make(slot);
    for (std::string_view head : AllTous) make(head, "tou");
    // These five slots must be among those made above, because their controls are used directly
    // after the lookup.
    SlotControl("shenti")->SetAttachment(std::string("shenti"));
    SlotControl("youshou")->SetAttachment(std::string("youshou24"));
    SlotControl("zuoshou")->SetAttachment(std::string("zuoshou24"));
    SlotControl("zuotui")->SetAttachment(std::string("zuotui24"));
    SlotControl("youtui")->SetAttachment(std::string("youtui24"));
}

void SpineControl::ApplyLook() {
    CharacterData& look = Look();
    // The skin or made look goes on before the outfit and tint: ChangeCloth asks the skeleton
    // which pieces it has, and both ChangeCloth and RestoreSkinColor check createdLook_.
    if (look.HasCreatedLook()) {
        ShowCreatedLook();
    } else {
        SetSkin(look.SkinIndex);
    }
    ChangeCloth(look.ClothIndex);
    if (look.OverrideColor) {
        SetSkinColor(HexToColor(look.HexColor));
    } else {
        RestoreSkinColor();
    }
    for (const char* slot : {"huzi1", "huzi2", "huzi3", "huzi4", "mianmo1"}) EmptySlot(slot);
    if (look.ChangeSize) {
        if (SelectionControl* selection = Selection()) {
            selection->DefaultScale = glm::vec3(ShrunkHumanScale);
            selection->ForceDefaultScale();
        }
    }
    const int skin = SkinIndex();
    if (skin >= 12 && skin <= 14) {
        SetSlotAttachment("maozi25", "maozi25");
    } else {
        EmptySlot("maozi25");
    }
    if (IsGuard(skin)) {
        SetSlotAttachment("maozi32", "maozi31");
        // Skin 19 carries jian1, while skins 16 to 18 carry jian2, all in the same slot.
        SetSlotAttachment("jian1", skin == 19 ? "jian1" : "jian2");
    } else {
        EmptySlot("jian1");
        EmptySlot("maozi32");
    }
    if (skin == 15) SetSlotAttachment("maozihoumian28", "maozihoumian28");
    if (skin == 14) SetSlotAttachment("biaoqing9", "biaoqing9");
    SetParticleNull();
}

// Translates the number into the skin name in FaceTable and passes it to the overload below. The
// record's SkinIndex is not written here.
void SpineControl::SetSkin(int index) {
    if (index < 0 || index >= int(FaceTable.size())) {
        engine::Log::Error("{}: skin index {} is not one of the 24 skins; the skin stays",
                           GetNode().Name, index);
        return;
    }
    SetSkin(std::string(FaceTable[size_t(index)].SkinName));
    if (index == FaceOfPrince) SetSlotAttachment("biaoqing35", "biaoqing35");
}

void SpineControl::SetSkin(const std::string& name) {
    if (!MySkeleton) return;
    MySkeleton->SetSkin(std::shared_ptr<const engine::Skin>());
    MySkeleton->SetSkin(name);
}

// Returns the outfit worn before, or 0 without a skeleton. For a character made in the editor, 0
// in the record stands for its own outfit, which is reported through ClothPropOf instead of as 0.
int SpineControl::ChangeCloth(int index) {
    if (!MySkeleton) return 0;
    CharacterData& look = Look();
    const int old =
        look.ClothIndex == 0 && createdLook_ ? ClothPropOf(look.ID_skin) : look.ClothIndex;
    // Both 0 and the character's own ID_skin bring back the made outfit, and the record then holds
    // 0 in either case.
    if (createdLook_ && (index == 0 || index == look.ID_skin)) {
        DressCreatedOutfit();
        look.ClothIndex = 0;
        HoldBodyBase();
        return old;
    }
    // Puts on the piece named by the control's prefix plus the outfit number, so prefix "pifeng"
    // and outfit 12 would ask for pifeng12. If the skeleton lacks it or it is not allowed, -1
    // empties the slot, so nothing of the previous outfit remains.
    auto dress = [&](std::string_view slot, bool allowed) {
        AttachmentControl* control = SlotControl(slot);
        if (!control) return;
        const std::string piece = std::string(control->Prefix()) + std::to_string(index);
        const bool has = allowed && MySkeleton->GetAttachment(std::string(slot), piece);
        control->SetAttachment(has ? index : -1);
    };
    for (const OutfitSlot& outfit : OutfitSlots) {
        // These two are dressed separately below; tousha36 has a condition of its own.
        if (outfit.Slot == "tousha36" || outfit.Slot == "pifeng27") continue;
        dress(outfit.Slot, true);
    }
    dress("tousha36", index != NoHeadCloth);
    // Outfits 36 to 39 each have a crown, and all of them use the slot wangguan36: outfit 38 puts
    // wangguan38 there.
    if (index >= 36 && index <= 39) {
        SetSlotAttachment("wangguan36", "wangguan" + std::to_string(index));
    } else {
        EmptySlot("wangguan36");
    }
    dress("pifeng27", true);
    look.ClothIndex = index;
    HoldBodyBase();
    return old;
}

namespace {

// The slots the skin tint colours: the body, the 24 heads, then the editor's head (only made
// characters show it).
const std::vector<std::string_view>& TintedSlots() {
    // Built once on first use. It holds views, not copies, so the slot tables must outlive it.
    static const std::vector<std::string_view> slots = [] {
        std::vector<std::string_view> out(BodySlots.begin(), BodySlots.end());
        out.insert(out.end(), AllTous.begin(), AllTous.end());
        out.push_back(CharacterLook::HeadSlot);
        return out;
    }();
    return slots;
}

}  // namespace

// Besides tinting, stores the colour in the record as an override, which ApplyLook uses again.
void SpineControl::SetSkinColor(const glm::vec4& color) {
    TintSlots(color, TintedSlots());
    CharacterData& look = Look();
    look.OverrideColor = true;
    // Each channel is cut down to a whole number from 0 to 255, and alpha is not stored: (1, 0.5,
    // 0) becomes 255, 127, 0 and is kept as 0xFF7F00.
    auto byte = [](float c) { return int(c * 255) & 255; };
    look.HexColor = (byte(color.x) << 16) | (byte(color.y) << 8) | byte(color.z);
}

// Calls TintSlots directly, since going through SetSkinColor would turn the override on again. A
// made character takes its colour from ID_skinColor; otherwise the skin number chooses, and one
// outside the table gets the first colour.
void SpineControl::RestoreSkinColor() {
    CharacterData& look = Look();
    look.OverrideColor = false;
    if (createdLook_) {
        TintSlots(CharacterCreation::SkinColor(look.ID_skinColor), TintedSlots());
        return;
    }
    const int skin = look.SkinIndex;
    const uint32_t own =
        skin >= 0 && skin < int(SkinColors.size()) ? SkinColors[size_t(skin)] : SkinColors[0];
    TintSlots(HexToColor(int(own)), TintedSlots());
}

}  // namespace game
