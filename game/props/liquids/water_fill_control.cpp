/*
 * Runs a cup's drink through filling, standing full and being drunk. The first cup to wake hands
 * the shared CupPouring service two functions, through which a cup is found near a point and
 * filled. Fill grows the drawn liquid, Update watches for a mouth at the rim, and UnFill starts
 * ClearCup to shrink the liquid again. Filled says whether the cup may be drunk from, while
 * liquid_ holds what is drawn, so the two differ while a drink goes down.
 */
#include "game/props/liquids/water_fill_control.h"

#include <algorithm>
#include <limits>

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/characters/eat_control.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/sound_effects.h"
#include "game/props/held/cup_pouring.h"

namespace game {
namespace {

// The cup whose opening `collider` is: the module on its node or the nearest one above.
WaterFillControl* CupOf(const engine::Collider2D& collider) {
    return collider.GetNode().GetComponentInParent<WaterFillControl>();
}

// Returns null when no collider in the circle belongs to a cup.
engine::Collider2D* NearestCup(engine::World& world, glm::vec2 point, float radius) {
    engine::Physics2D& physics = world.Service<engine::Physics2D>();
    engine::Collider2D* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Collider2D* collider :
         physics.OverlapCircleAll(point, radius, physics.Layers.GetMask({"WaterDrop"}))) {
        if (!CupOf(*collider)) continue;
        // Distance is taken to the parent of the collider's node, when it has one, and not to the
        // opening itself. Of two openings in reach, the one whose parent is closer to the point
        // wins.
        const engine::Node* owner = collider->GetNode().Parent();
        const glm::vec2 at(owner ? owner->WorldPosition() : collider->GetNode().WorldPosition());
        const float d = glm::distance(at, point);
        if (d < bestDistance) {
            best = collider;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void WaterFillControl::Awake() {
    CupPouring& pouring = GetWorld().Service<CupPouring>();
    // The functions serve all cups, so one installation is enough. They capture the world or
    // nothing, not this cup, and therefore still work after it is destroyed.
    if (pouring.FindCup) return;
    engine::World& world = GetWorld();
    pouring.FindCup = [&world](glm::vec2 point, float radius) {
        return NearestCup(world, point, radius);
    };
    pouring.Fill = [](engine::Collider2D& cup, const glm::vec4& color) {
        if (WaterFillControl* fill = CupOf(cup)) fill->Fill(color);
    };
}

void WaterFillControl::Start() {
    m_SpriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    liquid_.Take(m_SpriteRenderer.Get());
    TargetWidth = liquid_.FullSize().x;
    TargetHeight = liquid_.FullSize().y;
    // Filled can already be true here when ShowFilled ran before Start.
    liquid_.Show(Filled ? liquid_.FullSize() : glm::vec2(0.0f));
}

void WaterFillControl::ShowFilled(const glm::vec4& color) {
    Filled = true;
    // A cup that has not started yet (inside a closed cupboard) shows it when it starts.
    if (auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>()) sprite->Color = color;
    if (liquid_.Ready()) liquid_.Show(glm::vec2(TargetWidth, TargetHeight));
}

glm::vec4 WaterFillControl::DrinkColor() const {
    const auto* sprite = GetNode().GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->Color : glm::vec4(1.0f);
}

bool WaterFillControl::WaterFilled() const {
    // Judged by the drawn height and not by Filled, which is already false while the drink is
    // still shrinking.
    return liquid_.Size().y > 0;
}

void WaterFillControl::Fill(const glm::vec4& color) {
    // A full or filling cup takes no more, and one whose liquid is not ready yet ignores the pour.
    if (Filled || !liquid_.Ready()) return;
    m_SpriteRenderer->Color = color;
    // Set at the start of the fill, so a cup can be drunk from before it is full.
    Filled = true;
    const game::MavuObject* object = MavuObject.Get();
    PlayEffect(FillSound, true, (object ? object->GetNode() : GetNode()).WorldPosition());
    const glm::vec2 full(TargetWidth, TargetHeight);
    // A cup 0.2 wide starts at its full width and grows in height alone, since 0.3 would be wider
    // than its target.
    const glm::vec2 start(std::min(StartWidth, TargetWidth), 0.0f);
    StartSequence("FillCup",
                  liquid_.Change(start, (full - start) / FillSeconds, FillSeconds, full));
}

void WaterFillControl::Update() {
    if (!Filled) return;
    engine::Physics2D& physics = GetWorld().Service<engine::Physics2D>();
    // The mouth is looked for at the height of a full drink, even while the liquid is still
    // rising.
    const glm::vec2 rim(liquid_.AboveBottom(TargetHeight));
    for (engine::Collider2D* collider :
         physics.OverlapCircleAll(rim, MouthRadius, physics.Layers.GetMask({"Base"}))) {
        const BaseControl* base = collider->GetNode().GetComponent<BaseControl>();
        if (!base || !base->MyBaseAttributes.IsMouth) continue;
        // Clears Filled, so the next Update returns early and one touch of the mouth starts one
        // drink.
        UnFill();
        if (EatControl* eat = collider->GetNode().GetComponent<EatControl>())
            eat->PendingWater = this;
        return;
    }
}

void WaterFillControl::UnFill() {
    if (!Filled) return;
    const game::MavuObject* object = MavuObject.Get();
    PlayEffect(DrinkSound, true, (object ? object->GetNode() : GetNode()).WorldPosition());
    Filled = false;
    // The fill must stop first, or it and ClearCup would both be setting the liquid's size.
    StopSequence("FillCup");
    StartSequence("ClearCup", ClearCup());
}

engine::Sequence WaterFillControl::ClearCup() {
    const glm::vec2 full(TargetWidth, TargetHeight);
    // Shrinking begins at the size now shown, which may be that of a half-finished fill.
    glm::vec2 size = liquid_.Size();
    // Held as a handle and looked up after each wait, because the cup may be destroyed between
    // frames.
    engine::Handle<engine::Node> cup;
    if (game::MavuObject* object = MavuObject.Get()) cup = &object->GetNode();
    for (float t = 0; t < DrinkSeconds;) {
        co_await engine::NextFrame();
        const float dt = GetWorld().Time().DeltaTime;
        t += dt;
        size -= full / DrinkSeconds * dt;
        liquid_.Show(size);
        if (engine::Node* node = cup.Get())
            node->SetLocalEulerZ(node->LocalEulerZ() + DrinkTurnSpeed * dt);
    }
    // Frame times rarely add up to exactly one second, so the end state is set outright: no
    // liquid, and the turn of roughly 30 degrees undone.
    liquid_.Show(glm::vec2(0.0f));
    if (engine::Node* node = cup.Get()) node->SetLocalEulerZ(0);
}

namespace {
const bool registered =
    engine::RegisterComponent<WaterFillControl>("WaterFillControl", [](auto&) {});
}  // namespace

}  // namespace game
