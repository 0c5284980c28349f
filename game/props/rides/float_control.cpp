/*
 * Makes objects placed on a water base bob, each with a splash and, if narrow enough, a ripple.
 * Every Update first matches Floaters to the base's attachments, then moves each floater: one
 * still on its way is waited for, one that has arrived swings around ArrivedPos. The ripple
 * follows after a delay through DelayCreate and CreateRipple, and is destroyed when its floater
 * leaves or the control is disabled.
 */
#include "game/props/rides/float_control.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

namespace {

const char* const DelayCreateSequence = "DelayCreate";

// The record of the object moved by `mc` on `base`, or null when it is not on it.
const std::pair<engine::Handle<FindControl>, AttachData>* OnWater(const game::BaseControl& base,
                                                                  const MoveControl& mc) {
    // Attachments are keyed by finder, so the mover has to be searched for; an entry whose finder
    // is gone does not count.
    for (const auto& entry : base.Attachments) {
        if (entry.second.mc.Get() == &mc && entry.first) return &entry;
    }
    return nullptr;
}

// The ripple's drawing order: just above the floater, or above its covered base's contents.
int32_t RippleOrder(const FloatControl::floatStruct& f) {
    const LayerControl* layer = f.TargetLayer.Get();
    const game::BaseControl* cover = f.CoverBase.Get();
    // A floater at order 5 whose own covered base has LayerCache 100 puts its ripple at 106;
    // without such a base it would be 6.
    return (cover ? cover->LayerCache : 0) + (layer ? layer->OrderValue : 0) + 1;
}

void SetRippleOrder(engine::Node& ripple, int32_t order) {
    if (auto* sprite = ripple.GetComponent<engine::SpriteRenderer>()) sprite->OrderInLayer = order;
}

}  // namespace

void FloatControl::Start() {
    if (const game::MavuObject* object = MavuObject.Get())
        BaseControl = object->GetMavuFunction<game::BaseControl>();
    Floaters.clear();
}

void FloatControl::Update() {
    game::BaseControl* base = BaseControl.Get();
    if (!base) return;
    for (const auto& [finder, data] : base->Attachments) {
        MoveControl* mc = data.mc.Get();
        // New arrivals are added once, since Floater finds those already listed.
        if (finder && mc && !Floater(*mc)) Floaters.push_back({data.mc, floatStruct{}});
    }
    // Must run before the loop below. What remains has a live mover and a live entry on the base,
    // which is why that loop uses both without checking for null.
    std::erase_if(Floaters, [&](auto& entry) {
        const MoveControl* mc = entry.first.Get();
        if (mc && OnWater(*base, *mc)) return false;
        if (engine::Node* ripple = entry.second.Ripple.Get()) GetWorld().Destroy(ripple);
        return true;
    });
    const float dt = GetWorld().Time().DeltaTime;
    for (auto& [handle, f] : Floaters) {
        MoveControl& mc = *handle.Get();
        if (f.Arrived) {
            // The angle is in degrees and FloatSpeed is degrees per second, so a speed of 90 gives
            // one full bob in 4 seconds. Despite its name, frequency sets how far the object rises
            // and sinks.
            f.Angle += dt * FloatSpeed;
            const float rise = std::sin(glm::radians(f.Angle)) * frequency;
            mc.UpdateTargetPosition(f.ArrivedPos + glm::vec3(0, rise, 0));
            // Repeated each frame so the ripple keeps its place when the floater's drawing order
            // changes.
            if (engine::Node* ripple = f.Ripple.Get(); ripple && f.TargetLayer)
                SetRippleOrder(*ripple, RippleOrder(f));
            continue;
        }
        const auto* entry = OnWater(*base, mc);
        FindControl* find = entry->first.Get();
        if (!find->Arrived) continue;
        PlayEffect(SplashSound, true, GetNode().WorldPosition());
        // Set once per stay on the water, so the splash plays once and one ripple is requested.
        f.Arrived = true;
        // This becomes the middle of the bobbing, and replaces anything ResetArrivePos stored
        // before the arrival.
        f.ArrivedPos = base->CalculateTargetPos(*find, entry->second);
        StartSequence(DelayCreateSequence, DelayCreate(handle));
    }
}

void FloatControl::OnDisable() {
    for (auto& [handle, f] : Floaters) {
        if (engine::Node* ripple = f.Ripple.Get()) GetWorld().Destroy(ripple);
    }
    // After being enabled again, Update lists whatever is still on the base as new, so it splashes
    // and gets its ripple afresh.
    Floaters.clear();
}

// The pointer leads into Floaters, so use it at once and do not keep it across an addition or
// removal.
FloatControl::floatStruct* FloatControl::Floater(const MoveControl& mc) {
    for (auto& [handle, f] : Floaters) {
        if (handle.Get() == &mc) return &f;
    }
    return nullptr;
}

void FloatControl::ResetArrivePos(MoveControl& mc, const glm::vec3& newPos) {
    // Shifts the middle of the bobbing without touching its phase; an object that is not floating
    // here is ignored.
    if (floatStruct* f = Floater(mc)) f->ArrivedPos = newPos;
}

engine::Sequence FloatControl::DelayCreate(engine::Handle<MoveControl> mc) {
    co_await engine::Wait(RippleDelay);
    // The mover may be destroyed during the wait, so it is looked up again through its handle.
    if (MoveControl* m = mc.Get()) CreateRipple(*m);
}

void FloatControl::CreateRipple(MoveControl& mc) {
    floatStruct* f = Floater(mc);
    FindControl* find = mc.Find.Get();
    // The object may have left during the delay. If it left and came back in that time, two
    // requests can reach this point, and the check on Ripple lets just one of them create.
    if (!f || f->Ripple || !find) return;
    const float width = find->ObjectWidth();
    // Objects that are too wide still bob and splash but get no ripple.
    if (width > MaxRippleWidth) return;
    const GlobalParameter* global = GlobalParameter::Instance.Get();
    const auto effect = size_t(GlobalParameter::RippleEffect);
    if (!global || effect >= global->RunTimeEffects.size()) return;
    // Created without a parent, so it does not vanish along with the floater; Update and OnDisable
    // destroy it.
    engine::Node* ripple = engine::Instantiate(GetWorld(), global->RunTimeEffects[effect], nullptr,
                                               find->BottomCenter());
    if (!ripple) return;
    f->Ripple = ripple;
    // The size grows with the object: a width of 1.5 gives 2 / RippleFitWidth times RippleSize.
    const float s = (width + 0.5f) / RippleFitWidth;
    if (auto* sprite = ripple->GetComponent<engine::SpriteRenderer>()) {
        sprite->Mode = engine::SpriteRenderer::DrawMode::Sliced;
        sprite->Size = RippleSize * s;
    }
    const game::MavuObject* object = mc.MavuObject.Get();
    // Kept for Update, which refreshes the drawing order for as long as this layer exists.
    f->TargetLayer = object ? object->GetMavuFunction<LayerControl>() : nullptr;
    if (game::BaseControl* own = object ? object->GetMavuFunction<game::BaseControl>() : nullptr;
        own && own->MyBaseAttributes.HaveCover)
        f->CoverBase = own;
    SetRippleOrder(*ripple, RippleOrder(*f));
}

namespace {
const bool registered = engine::RegisterComponent<FloatControl>("FloatControl", [](auto& type) {
    // Makes the bobbing's speed and height available as fields of the registered type.
    type.Field("FloatSpeed", &FloatControl::FloatSpeed)
        .Field("frequency", &FloatControl::frequency);
});
}  // namespace

}  // namespace game
