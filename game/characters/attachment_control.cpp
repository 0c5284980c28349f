/*
 * Forwards attachment requests for one slot to the skeleton. ID and Name record the request before
 * any check, so they may differ from what the slot shows.
 */
#include "game/characters/attachment_control.h"

#include <string>

namespace game {

AttachmentControl::AttachmentControl(std::string slotName, engine::Skeleton* skeleton,
                                     std::string prefix)
    : slotName_(std::move(slotName)), skeleton_(skeleton), prefix_(std::move(prefix)) {
    SetAttachment(-1);
}

void AttachmentControl::SetAttachment(int id) {
    ID = id;
    if (!skeleton_ || !skeleton_->FindSlot(slotName_)) return;
    if (id == -1) {
        skeleton_->SetAttachment(slotName_, "");
        return;
    }
    const std::string name = prefix_ + std::to_string(id);
    // Looked up first, because an unknown number must leave the present attachment in place.
    if (skeleton_->GetAttachment(slotName_, name)) skeleton_->SetAttachment(slotName_, name);
}

void AttachmentControl::SetAttachment(const std::string& name) {
    Name = name;
    if (skeleton_) skeleton_->SetAttachment(slotName_, name);
}

}  // namespace game
