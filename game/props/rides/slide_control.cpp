/*
 * Carries attached objects along the children of SlideTrack by giving their movers one point after
 * another as the target. Update adds new attachments to Sliders, then steers those that were there
 * before this frame, and last releases the ones that have reached the end or left the base. Each
 * entry keeps a copy of its current point's position and rotation, taken by AtPoint at the moment
 * the object starts heading there.
 */
#include "game/props/rides/slide_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void SlideControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
    Sliders.clear();
}

SlideControl::SlideData SlideControl::AtPoint(int index) {
    SlideData data;
    data.TrackIndex = index;
    const engine::Node* point = SlideTrack->Child(size_t(index));
    data.OverridePos = point->WorldPosition();
    data.OverrideAngle = point->WorldRotation();
    // The offset is drawn once, when the slider turns to the last point, and stored, so its target
    // holds still on the way. With the default ranges the landing shifts by 0 to 2 in x and by -1
    // to 0 in y.
    if (size_t(index) + 1 == SlideTrack->ChildCount()) {
        engine::Random& random = GetWorld().Random();
        data.OverridePos += glm::vec3(random.Range(X_Random_Min, X_Random_Max),
                                      random.Range(Y_Random_Min, Y_Random_Max), 0);
    }
    return data;
}

void SlideControl::Update() {
    game::BaseControl* base = BaseControl.Get();
    const engine::Node* track = SlideTrack.Get();
    if (!base || !track || track->ChildCount() == 0) return;
    // Listed before newcomers are added, so an object put on this frame is only given its starting
    // point now and begins to move on the next Update.
    std::vector<engine::Handle<FindControl>> moving;
    for (const auto& [finder, data] : Sliders) moving.push_back(finder);
    for (const auto& [finder, data] : base->Attachments) {
        FindControl* find = finder.Get();
        if (!find || !data.mc) continue;
        const bool known = std::any_of(Sliders.begin(), Sliders.end(), [&](const auto& entry) {
            return entry.first.Get() == find;
        });
        if (known) continue;
        // It starts at the nearest point of the track.
        const glm::vec2 at(find->GetNode().WorldPosition());
        // Only x and y count, so a point's depth does not affect the choice; on a tie the earlier
        // point wins. An object put on halfway down therefore skips the points above it.
        int nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < track->ChildCount(); ++i) {
            const float d = glm::distance(at, glm::vec2(track->Child(i)->WorldPosition()));
            if (d < best) {
                best = d;
                nearest = int(i);
            }
        }
        Sliders.emplace_back(finder, AtPoint(nearest));
        PlayEffect(WhooshSound, true, GetNode().WorldPosition());
    }

    std::vector<engine::Handle<FindControl>> released;
    const float dt = GetWorld().Time().DeltaTime;
    for (const auto& handle : moving) {
        FindControl* find = handle.Get();
        auto it = std::find_if(Sliders.begin(), Sliders.end(),
                               [&](const auto& entry) { return entry.first == handle; });
        if (it == Sliders.end()) continue;
        MoveControl* mc = find ? find->MoveControl.Get() : nullptr;
        // Objects that are gone or no longer on this base take the same way out as those at the
        // end; Release sorts out the ones held by a finger.
        if (!find || !mc || find->CurrentAttachment.Get() != base) {
            released.push_back(handle);
            continue;
        }
        SlideData& data = it->second;
        // A human is sent to the point itself, anything else half its height above it: for a prop
        // 1 unit tall, a point at y 2 gives a target at y 2.5.
        const glm::vec3 target =
            data.OverridePos + glm::vec3(0, find->IsHuman ? 0 : find->ObjectHeight() / 2, 0);
        mc->UpdateTargetPosition(target);
        engine::Node& node = mc->GetNode();
        const glm::quat now = node.WorldRotation();
        // The dot product is the cosine of half the angle between the rotations. A quaternion and
        // its negative are the same rotation, so the absolute value gives the shorter turn.
        const float cosine = std::abs(glm::dot(now, data.OverrideAngle));
        // Leaves out turns under about 0.16 degrees, where the division by the angle below would
        // run towards zero.
        if (cosine < 0.999999f) {
            const float angle = glm::degrees(2 * std::acos(std::min(cosine, 1.0f)));
            // Slerp wants a fraction of the remaining turn. At a frame time of 0.02 s the step is
            // 1.8 degrees, so with 18 degrees left the fraction is 0.1; the cap at 1 stops it
            // turning past the slope.
            node.SetWorldRotation(
                glm::slerp(now, data.OverrideAngle, std::min(1.0f, dt * TurnSpeed / angle)));
        }
        if (glm::distance(node.WorldPosition(), target) >= PointReach) continue;
        if (size_t(data.TrackIndex) + 1 < track->ChildCount())
            data = AtPoint(data.TrackIndex + 1);
        else
            released.push_back(handle);
    }
    // Done after the steering loop, which still holds references into Sliders. The entry goes
    // first, so the object is no longer listed while Release detaches it; if the finder is gone,
    // dropping the entry is all there is to do.
    for (const auto& handle : released) {
        std::erase_if(Sliders, [&](const auto& entry) { return entry.first == handle; });
        if (FindControl* find = handle.Get()) Release(*find);
    }
}

void SlideControl::Release(FindControl& find) {
    const game::MavuObject* object = find.MavuObject.Get();
    // Taken off by a finger: it stays in the finger.
    if (const SelectionControl* selection =
            object ? object->GetMavuFunction<SelectionControl>() : nullptr;
        selection && selection->Selected)
        return;
    find.TryDetach();
    if (LayerControl* layer = object ? object->GetMavuFunction<LayerControl>() : nullptr)
        layer->ResetLayer(false);
    if (MoveControl* mc = find.MoveControl.Get()) mc->Speed = 0;
    TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr;
    if (!touch) return;
    // Set ahead of the touch and release played below. Without a FallFloor, BasePreview keeps the
    // value it had.
    if (FallFloor) find.BasePreview = FallFloor;
    // Picked up and let go where it is: it falls onto the ground below.
    touch->OnTouch(object->GetNode().WorldPosition());
    touch->OnDeTouch();
}

namespace {
const bool registered = engine::RegisterComponent<SlideControl>("SlideControl", [](auto& type) {
    type.Field("FallFloor", &SlideControl::FallFloor)
        .Field("X_Random_Min", &SlideControl::X_Random_Min)
        .Field("X_Random_Max", &SlideControl::X_Random_Max)
        .Field("Y_Random_Min", &SlideControl::Y_Random_Min)
        .Field("Y_Random_Max", &SlideControl::Y_Random_Max)
        .Field("SlideTrack", &SlideControl::SlideTrack);
});
}  // namespace

}  // namespace game
