// The human rig's look for a character made in the editor: the editor's outfit skin, face, hair,
// gear and colours on the room skeleton, in place of a stock skin.
#include <string>

#include "engine/skeleton/skeleton.h"
#include "game/characters/skin_tables.h"
#include "game/characters/spine_control.h"
#include "game/creation/character_look.h"

namespace game {

void SpineControl::ShowCreatedLook() {
    if (!MySkeleton) return;
    MySkeleton->SetSkin(std::shared_ptr<const engine::Skin>());
    createdLook_ = std::make_unique<CharacterLook>(*MySkeleton);
    createdLook_->Show(Look());
}

void SpineControl::ShowCreatedEyes(const std::string& look) {
    if (!createdLook_) return;
    const AttachmentControl& eyes = createdLook_->yanjing;
    const std::string name = look + std::to_string(Look().ID_yanjing);
    const bool has = !look.empty() && MySkeleton->GetAttachment(eyes.SlotName(), name);
    SetSlotAttachment(eyes.SlotName(), has ? name : "");
}

void SpineControl::ShowCreatedMouth(bool shown) {
    if (!createdLook_) return;
    AttachmentControl& mouth = createdLook_->zui;
    if (shown) {
        mouth.SetAttachment(Look().ID_zui);
    } else {
        EmptySlot(mouth.SlotName());
    }
}

void SpineControl::DressCreatedOutfit() {
    // The outfit skin names its pieces after the slots' bare prefixes, and its crown "wangguan".
    auto shown = [&](std::string_view slot, const std::string& piece) {
        return MySkeleton->GetAttachment(slot, piece) ? piece : std::string();
    };
    for (const OutfitSlot& outfit : OutfitSlots) {
        if (AttachmentControl* control = SlotControl(outfit.Slot))
            control->SetAttachment(shown(outfit.Slot, std::string(outfit.Prefix)));
    }
    SetSlotAttachment("wangguan36", shown("wangguan36", "wangguan"));
}

std::string SpineControl::OwnHat() const {
    if (!createdLook_ || !MySkeleton) return "";
    const int hat = Look().ID_maozi;
    const AttachmentControl& control = createdLook_->maozi;
    const std::string name = control.Prefix() + std::to_string(hat);
    return hat != -1 && MySkeleton->GetAttachment(control.SlotName(), name) ? name : "";
}

}  // namespace game
