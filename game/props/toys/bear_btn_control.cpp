/*
 * Switches a group of lights that fade in and sway while on, and fade out while off. BtnPress and
 * SetOn change Active and call StartLights, which replaces the running sequences with a SetLight
 * and, when on, a RandomMove per light. DefaultPositions, filled in Start, gives both the number
 * of lights driven and the centre each one sways about.
 */
#include "game/props/toys/bear_btn_control.h"

#include <cmath>
#include <string>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void BearBtnControl::Start() {
    DefaultPositions.clear();
    if (const engine::Node* lights = Highlights.Get()) {
        for (const auto& child : lights->Children())
            DefaultPositions.push_back(child->WorldPosition());
    }
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { BtnPress(); });
}

engine::Node* BearBtnControl::Light(size_t i) const {
    const engine::Node* lights = Highlights.Get();
    // DefaultPositions keeps the count from Start, so an index may run past the children there are
    // now; the result is then null.
    return lights && i < lights->Children().size() ? lights->Children()[i].get() : nullptr;
}

void BearBtnControl::BtnPress() {
    Active = !Active;
    StartLights();
    PlayEffect(Sound, true, GetNode().WorldPosition());
}

void BearBtnControl::SetOn(bool on) {
    if (on == Active) return;
    Active = on;
    for (size_t i = 0; i < DefaultPositions.size(); ++i) {
        if (engine::Node* light = Light(i)) {
            // Sets the final alpha at once, so SetLight finds its loop condition already false and
            // no fade is seen.
            if (auto* sprite = light->GetComponent<engine::SpriteRenderer>())
                sprite->Color = {1, 1, 1, on ? 1.0f : 0.0f};
        }
    }
    StartLights();
}

void BearBtnControl::StartLights() {
    // Old sequences must stop first: a leftover fade would pull the alpha against the new one, and
    // a leftover RandomMove would keep moving a light that is switched off.
    StopAllSequences();
    if (engine::Node* look = ActiveBtn.Get()) look->SetActive(Active);
    for (size_t i = 0; i < DefaultPositions.size(); ++i) {
        StartSequence("SetLight" + std::to_string(i), SetLight(i));
        if (Active) StartSequence("RandomMove" + std::to_string(i), RandomMove(i));
    }
}

engine::Sequence BearBtnControl::SetLight(size_t i) {
    engine::Node* light = Light(i);
    engine::SpriteRenderer* sprite =
        light ? light->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) co_return;
    if (Active) {
        while (sprite->Color.w < 0.99f) {
            // Alpha changes by 1 per second from where it stands, so switching off at 0.4 takes
            // about 0.4 s.
            sprite->Color.w += GetWorld().Time().DeltaTime;
            co_await engine::NextFrame();
        }
        sprite->Color = {1, 1, 1, 1};
    } else {
        while (sprite->Color.w > 0.01f) {
            sprite->Color.w -= GetWorld().Time().DeltaTime;
            co_await engine::NextFrame();
        }
        sprite->Color = {1, 1, 1, 0};
        // Moved back only once invisible, so the jump isn't seen.
        light->SetWorldPosition(DefaultPositions[i]);
    }
}

engine::Sequence BearBtnControl::RandomMove(size_t i) {
    engine::Random& random = GetWorld().Random();
    glm::vec2 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    // Normalizing a vector of length 0 would divide by zero; a light with almost no direction
    // stays in place instead.
    direction = glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec2(0);
    // In degrees per second: at 120, a full sway out, back and to the other side takes 3 s.
    const float speed = float(random.Range(90, 180));
    const float amplitude = random.Range(0.1f, 0.3f);
    // Has no end of its own and runs until StopAllSequences. Angle 0 starts the light at its
    // default position; with amplitude 0.2 it is 0.2 away at 90 degrees and back at 180.
    for (float angle = 0;; angle += speed * GetWorld().Time().DeltaTime) {
        if (engine::Node* light = Light(i))
            light->SetWorldPosition(DefaultPositions[i] + glm::vec3(direction, 0) *
                                                              std::sin(glm::radians(angle)) *
                                                              amplitude);
        co_await engine::NextFrame();
    }
}

namespace {
const bool registered = engine::RegisterComponent<BearBtnControl>("BearBtnControl", [](auto& type) {
    type.Field("ActiveBtn", &BearBtnControl::ActiveBtn)
        .Field("Highlights", &BearBtnControl::Highlights);
});
}  // namespace

}  // namespace game
