/*
 * Two halves share the Puffs list: the Emitter sequence adds puffs while the prop is held, and
 * Update moves, fades and retires them whether or not it still is. Each puff is a world node of
 * its own, reached through a handle, so a node that vanishes early only costs its entry. Disabling
 * the component removes every puff at once.
 */
#include "game/props/effects/spreader_control.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/props/effects/prop_state.h"

namespace game {

// An earlier Emitter is stopped first; two running together would double the puffs.
void SpreaderControl::OnEnable() {
    StopSequence("Emitter");
    StartSequence("Emitter", Emitter());
}

void SpreaderControl::OnDisable() {
    for (const Puff& puff : Puffs)
        if (engine::Node* node = puff.Node.Get()) GetWorld().Destroy(node);
    Puffs.clear();
}

engine::Sequence SpreaderControl::Emitter() {
    for (;;) {
        // Nobody holds it: it waits without a wake, and draws nothing from the room's dice.
        co_await engine::Until([this] { return Held(GetNode()); });
        engine::Random& random = GetWorld().Random();
        // The upper end of an integer Range is left out, as the index pick in MakePuff relies on,
        // so a burst is 4 to 7 puffs.
        const int count = WideSpread ? random.Range(4, 8) : 1;
        for (int i = 0; i < count; ++i) MakePuff();
        co_await engine::Wait(WideSpread ? 0.5f : random.Range(0.05f, 0.15f));
    }
}

void SpreaderControl::MakePuff() {
    // With no pictures there is no valid index to pick below.
    if (Fogs.empty()) return;
    engine::Random& random = GetWorld().Random();
    engine::Node* node = GetWorld().CreateNode("Fog");
    node->SetWorldPosition(GetNode().WorldPosition());
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = Fogs[size_t(random.Range(0, int(Fogs.size())))];
    sprite->SortingLayer = engine::SortingLayer::Selection;
    Puff puff;
    puff.Node = node;
    // FullLife keeps the starting life so Update can fade by ratio: 1.5 of 2 seconds left gives an
    // alpha of 0.75.
    puff.FullLife = puff.Life = WideSpread ? WideLife : Life;
    // x is fixed at 1, so the vector is never zero and can be normalized; every puff then flies at
    // the same speed, whatever its slope.
    if (WideSpread) puff.Direction = glm::normalize(glm::vec3(1, random.Range(-0.5f, 0.5f), 0));
    Puffs.push_back(puff);
}

void SpreaderControl::Update() {
    const float dt = GetWorld().Time().DeltaTime;
    // Runs backwards, so erasing entry i shifts only entries already handled.
    for (size_t i = Puffs.size(); i-- > 0;) {
        Puff& puff = Puffs[i];
        engine::Node* node = puff.Node.Get();
        if (!node) {
            Puffs.erase(Puffs.begin() + long(i));
            continue;
        }
        glm::vec3 p = node->WorldPosition();
        if (WideSpread)
            p += puff.Direction * WideSpeed * dt;
        else
            p += glm::vec3((Right ? Drift : -Drift) * dt, puff.Rise * dt, 0);
        node->SetWorldPosition(p);
        if (auto* sprite = node->GetComponent<engine::SpriteRenderer>())
            sprite->Color.w = puff.Life / puff.FullLife;
        puff.Rise += RiseGain * dt;
        puff.Life -= dt;
        if (puff.Life <= 0) {
            GetWorld().Destroy(node);
            Puffs.erase(Puffs.begin() + long(i));
        }
    }
}

namespace {
const bool registered =
    engine::RegisterComponent<SpreaderControl>("SpreaderControl", [](auto& type) {
        type.Field("Fogs", &SpreaderControl::Fogs)
            .Field("Right", &SpreaderControl::Right)
            .Field("WideSpread", &SpreaderControl::WideSpread);
    });
}  // namespace

}  // namespace game
