/*
 * Moves a broom between resting and floating, with the sprite it shows as the record of which it
 * is. Touch and release callbacks choose the state, SetFloat applies it to picture and seat, and
 * Update keeps sending the broom to TargetPos. A rider on the seat overrides the choice: a ridden
 * broom is not put to rest by being picked up or let go.
 */
#include "game/props/rides/broom_control.h"

#include <algorithm>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/touch_control.h"

namespace game {

namespace {
const char* const DisableBaseCall = "DisableBase";
}  // namespace

void BroomControl::Start() {
    // A node of its own, not tied to the broom, so the home stays put when the broom is carried
    // off; OnDestroy has to remove it.
    engine::Node* home = GetWorld().CreateNode(GetNode().Name + " home");
    home->SetWorldPosition(GetNode().WorldPosition());
    DefaultTransform = home;
    Sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    if (const game::MavuObject* object = MavuObject.Get()) {
        Move = object->GetMavuFunction<MoveControl>();
        Touch = object->GetMavuFunction<TouchControl>();
        Find = object->GetMavuFunction<FindControl>();
        Seat = object->GetMavuFunction<game::BaseControl>();
        Layer = object->GetMavuFunction<LayerControl>();
    }
    if (TouchControl* touch = Touch.Get()) {
        touch->AddTouch(*this, [this] { OnTouch(); });
        touch->AddDeTouch(*this, [this] { OnDetouch(); });
    }
    // The seat stays active for this first second, so that a restored rider can be found on it
    // before it is hidden.
    Invoke(DisableBaseCall, DisableBaseDelay, [this] { DisableBase(); });
}

void BroomControl::OnDestroy() {
    if (engine::Node* home = DefaultTransform.Get()) GetWorld().Destroy(home);
}

bool BroomControl::Floating() const {
    const engine::SpriteRenderer* sprite = Sprite.Get();
    return sprite && sprite->Sprite == FloatBroom;
}

bool BroomControl::Ridden() const {
    const game::BaseControl* seat = Seat.Get();
    return seat && !seat->Attachments.empty();
}

glm::vec3 BroomControl::HoverAt() const {
    glm::vec3 p = GetNode().WorldPosition();
    // With y held between 0.4 and 10, a hover point can never equal the zero vector that means
    // "not hovering". Let go at y = -1, the broom hovers at 0.4.
    p.y = std::clamp(p.y, MinHoverY, MaxHoverY);
    return p;
}

void BroomControl::DisableBase() {
    if (Ridden()) {
        // Somebody was riding it when the room was saved: it carries them on.
        SetFloat(true);
        TargetPos = HoverAt();
        return;
    }
    if (game::BaseControl* seat = Seat.Get()) seat->GetNode().SetActive(false);
}

void BroomControl::OnTouch() {
    if (Ridden()) return;
    SetFloat(false);
    // Zero stops Update from pulling the broom back to its old hover point while it is being
    // carried.
    TargetPos = glm::vec3(0.0f);
}

void BroomControl::SetFloat(bool floating) {
    if (engine::SpriteRenderer* sprite = Sprite.Get())
        sprite->Sprite = floating ? FloatBroom : NormalBroom;
    game::BaseControl* seat = Seat.Get();
    if (!seat) return;
    if (!floating) {
        // Riders are copied out first, so the loop does not walk Attachments while Detach may be
        // changing it. They are let off before the seat's node is switched off.
        std::vector<engine::Handle<FindControl>> riders;
        for (const auto& [rider, data] : seat->Attachments) riders.push_back(rider);
        for (const auto& rider : riders) {
            if (FindControl* find = rider.Get()) find->Detach();
        }
    }
    seat->GetNode().SetActive(floating);
}

void BroomControl::OnDetouch() {
    if (Ridden()) {
        // The picture and seat stay as they are; just the hover point moves to where the broom was
        // let go.
        TargetPos = HoverAt();
    } else {
        const engine::Node* home = DefaultTransform.Get();
        // Measured in x and y alone, so depth does not count: let go 1.5 from home the broom
        // rests, at 3 it floats.
        const bool nearHome = home && glm::distance(glm::vec2(GetNode().WorldPosition()),
                                                    glm::vec2(home->WorldPosition())) < HomeReach;
        if (nearHome) {
            SetFloat(false);
            TargetPos = glm::vec3(0.0f);
        } else {
            SetFloat(true);
            TargetPos = HoverAt();
            if (LayerControl* layer = Layer.Get()) layer->ResetLayer(true);
        }
    }
    // A floating broom hangs in the air, on nothing; a resting one lands where it was let go.
    if (FindControl* find = Find.Get(); find && Floating() && find->CurrentAttachment)
        find->Detach();
}

void BroomControl::Update() {
    // Sent again each frame for as long as there is a hover point.
    if (TargetPos != glm::vec3(0.0f)) {
        if (MoveControl* move = Move.Get()) move->UpdateTargetPosition(TargetPos);
    }
    if (Ridden() || Floating()) {
        if (LayerControl* layer = Layer.Get()) layer->ResetLayer(true);
    }
}

namespace {
const bool registered = engine::RegisterComponent<BroomControl>("BroomControl", [](auto& type) {
    type.Field("FloatBroom", &BroomControl::FloatBroom)
        .Field("NormalBroom", &BroomControl::NormalBroom);
});
}  // namespace

}  // namespace game
