/*
 * Turns a flag set from outside into a single pass over the direct children of a marker node, with
 * one template copy made at each child's world position.
 */
#include "game/props/effects/coin_replacer.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"

namespace game {

void CoinReplacer::Update() {
    if (!Execute) return;
    // Cleared before the markers are looked up, so a request made without a marker node is
    // dropped.
    Execute = false;
    const engine::Node* markers = TobeReplaced.Get();
    if (!markers) return;
    for (const auto& marker : markers->Children())
        engine::Instantiate(GetWorld(), CoinPrefab, &GetNode(), marker->WorldPosition());
}

namespace {
const bool registered = engine::RegisterComponent<CoinReplacer>("CoinReplacer", [](auto& type) {
    type.Field("Execute", &CoinReplacer::Execute)
        .Field("CoinPrefab", &CoinReplacer::CoinPrefab)
        .Field("TobeReplaced", &CoinReplacer::TobeReplaced);
});
}  // namespace

}  // namespace game
