#pragma once
// One slot of a character's skeleton bound to the attachments it can show: numbered ones
// (prefix + number) or named ones. Rigs and the character screens make one per slot they change.
#include <optional>
#include <string>

#include "engine/skeleton/skeleton.h"

namespace game {

class AttachmentControl {
public:
    // Binds `slotName` of `skeleton` (which must outlive the control) and empties the slot.
    AttachmentControl(std::string slotName, engine::Skeleton* skeleton, std::string prefix = "");

    // -1 empties the slot; another number shows prefix + number when the skeleton has it for
    // the slot (current skin, else default), and otherwise leaves the slot as it is.
    void SetAttachment(int id);
    // Shows the named attachment; an empty name empties the slot.
    void SetAttachment(const std::string& name);

    const std::string& SlotName() const { return slotName_; }
    const std::string& Prefix() const { return prefix_; }

    int ID = -1;                      // the last number asked for
    std::optional<std::string> Name;  // the last name asked for

private:
    std::string slotName_;
    engine::Skeleton* skeleton_;
    std::string prefix_;
};

}  // namespace game
