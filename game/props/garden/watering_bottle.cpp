/*
 * Keeps Instance pointing at the watering can that woke last, for the seed spots to look up.
 */
#include "game/props/garden/watering_bottle.h"

#include "engine/content/registry.h"

namespace game {

engine::Handle<WateringBottle> WateringBottle::Instance;

void WateringBottle::Awake() {
    Instance = this;
}

void WateringBottle::OnDestroy() {
    // Another can may have taken over Instance by now, and its entry must stay.
    if (Instance.Get() == this) Instance.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<WateringBottle>("WateringBottle", [](auto&) {});
}  // namespace

}  // namespace game
