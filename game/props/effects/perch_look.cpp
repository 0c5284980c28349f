/*
 * Chooses between two sprite names by asking OnPerch, which compares the key of the base found by
 * SeatOf. Both components ask again each frame, so a change of seat shows at the next Update
 * without any event.
 */
#include "game/props/effects/perch_look.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/base_control.h"
#include "game/props/effects/prop_state.h"

namespace game {

bool OnPerch(const engine::Node& node, const std::string& key) {
    const BaseControl* seat = SeatOf(node);
    // An object attached to no base counts as off its perch.
    return seat && seat->BaseKey == key;
}

void BatControl::Show() {
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = OnPerch(GetNode(), keyWord) ? BatHanging : BatStanding;
}

void JiStand::Start() {
    // The nest look is the sprite the node carries at start; it must be read before Update first
    // puts StandSprite over it.
    if (const auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        ownSprite_ = sprite->Sprite;
}

void JiStand::Update() {
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->Sprite = OnPerch(GetNode(), Nest) ? ownSprite_ : StandSprite;
}

namespace {
const bool registered = [] {
    engine::RegisterComponent<BatControl>("BatControl", [](auto& type) {
        type.Field("BatHanging", &BatControl::BatHanging)
            .Field("BatStanding", &BatControl::BatStanding)
            .Field("keyWord", &BatControl::keyWord);
    });
    return engine::RegisterComponent<JiStand>(
        "JiStand", [](auto& type) { type.Field("StandSprite", &JiStand::StandSprite); });
}();
}  // namespace

}  // namespace game
