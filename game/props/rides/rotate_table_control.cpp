/*
 * Moves a set of seats round a ring of points and keeps each seated rider's mover aimed at its
 * seat. Start makes one seat per child of PositionReference and starts Loop, which steps all seats
 * with one shared counter, so they stay one point apart. Update pairs riders with seats and passes
 * the seat positions on. AttachedIndex stores indices into BasePositions, which is filled only in
 * Start, so they stay valid as riders come and go.
 */
#include "game/props/rides/rotate_table_control.h"

#include <algorithm>
#include <limits>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"

namespace game {

void RotateTableControl::Start() {
    BasePositions.clear();
    AttachedIndex.clear();
    if (const engine::Node* ring = PositionReference.Get()) {
        for (size_t i = 0; i < ring->ChildCount(); ++i)
            BasePositions.push_back({int(i), ring->Child(i)->WorldPosition(), false});
    }
    if (const game::MavuObject* object = MavuObject.Get())
        m_BaseControl = object->GetMavuFunction<BaseControl>();
    StartSequence("Loop", Loop());
}

glm::vec3 RotateTableControl::Point(int index) const {
    return PositionReference->Child(size_t(index))->WorldPosition();
}

engine::Sequence RotateTableControl::Loop() {
    float counter = 0;
    for (;;) {
        const int count = int(BasePositions.size());
        // Ends the sequence when there is no ring to follow; a count of 0 would also break the
        // modulo below.
        if (count == 0 || !PositionReference) co_return;
        for (PosRef& seat : BasePositions) {
            // The points are read anew each frame, so the seats follow a ring that moves. With 4
            // points, a seat at index 3 heads for point 0, and at a counter of 0.5 s it is a
            // quarter of the way there.
            const glm::vec3 p = Point(seat.CurrentIndex),
                            q = Point((seat.CurrentIndex + 1) % count);
            seat.CurrentPosition = p + (q - p) * std::clamp(counter / StepTime, 0.0f, 1.0f);
        }
        counter += GetWorld().Time().DeltaTime;
        if (counter > StepTime) {
            for (PosRef& seat : BasePositions) seat.CurrentIndex = (seat.CurrentIndex + 1) % count;
            counter = 0;
        }
        co_await engine::NextFrame();
    }
}

int RotateTableControl::GetGoodInt(const FindControl& fc) const {
    const glm::vec3 at = fc.GetNode().WorldPosition();
    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < BasePositions.size(); ++i) {
        if (BasePositions[i].Occupied) continue;
        // Measured to where the seat is now, not to a ring point. On equal distances the lower
        // index wins.
        const float d = glm::distance(at, BasePositions[i].CurrentPosition);
        if (d < nearest) {
            nearest = d;
            best = int(i);
        }
    }
    return best;
}

void RotateTableControl::Update() {
    BaseControl* base = m_BaseControl.Get();
    if (!base || BasePositions.empty()) return;
    // The test also frees the seat of each entry it removes. It runs before the seating below, so
    // a seat given up this frame can be taken in the same frame.
    std::erase_if(AttachedIndex, [&](const auto& entry) {
        const FindControl* find = entry.first.Get();
        if (find && find->CurrentAttachment.Get() == base) return false;
        BasePositions[size_t(entry.second)].Occupied = false;
        return true;
    });
    const int last = int(BasePositions.size()) - 1;
    for (const auto& [finder, data] : base->Attachments) {
        FindControl* find = finder.Get();
        MoveControl* mc = data.mc.Get();
        if (!find || !mc) continue;
        auto it = std::find_if(AttachedIndex.begin(), AttachedIndex.end(),
                               [&](const auto& entry) { return entry.first.Get() == find; });
        if (it == AttachedIndex.end()) {
            const int seat = GetGoodInt(*find);
            // The rider gets no target from here and is tried again on the next Update.
            if (seat < 0) continue;  // every seat is taken
            BasePositions[size_t(seat)].Occupied = true;
            it = AttachedIndex.insert(AttachedIndex.end(), {finder, seat});
        }
        const PosRef& seat = BasePositions[size_t(it->second)];
        engine::Node& node = mc->GetNode();
        // The mover's node can stand at another height than the finder's. With the mover at y 3
        // and the finder at y 2.2, the target is raised by 0.8, which brings the finder's node
        // level with the seat.
        const float footBelow = node.WorldPosition().y - find->GetNode().WorldPosition().y;
        mc->UpdateTargetPosition(seat.CurrentPosition + glm::vec3(0, footBelow, 0));
        // Set on every Update, so the rider appears again as soon as its seat's index wraps to 0.
        node.SetActive(seat.CurrentIndex != last);
    }
}

namespace {
const bool registered = engine::RegisterComponent<RotateTableControl>(
    "RotateTableControl",
    [](auto& type) { type.Field("PositionReference", &RotateTableControl::PositionReference); });
}  // namespace

}  // namespace game
