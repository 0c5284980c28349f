// Putting objects on bases and taking them off.
#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

// An object already on this base keeps its record and its place in the order, so calling this
// twice adds nothing.
void BaseControl::Attach(FindControl& find) {
    if (FindAttachData(find)) return;
    Attachments.emplace_back(engine::Handle<FindControl>(&find), AttachData{});
}

// Removes only the base's record; the object's own CurrentAttachment is cleared by
// FindControl::Detach, which calls this.
void BaseControl::Detach(FindControl& find) {
    std::erase_if(Attachments, [&](const auto& entry) { return entry.first.Get() == &find; });
}

// The pointer refers into Attachments, so use it before anything is attached or detached.
AttachData* BaseControl::FindAttachData(const FindControl& find) {
    for (auto& [finder, data] : Attachments) {
        if (finder.Get() == &find) return &data;
    }
    return nullptr;
}

glm::vec3 BaseControl::CalculateTargetPos(FindControl& find, const AttachData& attach) const {
    const glm::vec3 base = GetNode().WorldPosition();
    return {base.x + attach.offset.x, base.y + attach.offset.y, base.z};
}

void FindControl::Awake() {
    ThisCollider = GetNode().GetComponent<engine::Collider2D>();
}

// World width divided by the scale: bounds 3 wide at scale -1.5 give 2.
float FindControl::ObjectWidth() {
    engine::Collider2D* collider = ThisCollider.Get();
    if (!collider) return 0;
    const engine::Bounds2D b = collider->Bounds();
    // A mirrored object has a negative scale; its width is still positive.
    return (b.Max.x - b.Min.x) / std::abs(GetNode().WorldScale().x);
}

void FindControl::TryAttach() {
    BaseControl* target = BasePreview.Get();
    BasePreview.Reset();
    if (!target) return;
    // Must come before the new attachment is set, because Detach resets CurrentAttachment. Without
    // a preview this is not reached and the object stays on its base.
    Detach();
    target->Attach(*this);
    CurrentAttachment = target;
    Arrived = false;
}

void FindControl::Detach() {
    if (BaseControl* base = CurrentAttachment.Get()) base->Detach(*this);
    CurrentAttachment.Reset();
    Arrived = false;
}

}  // namespace game
