/*
 * Publishes the tap as Instance, so that BeerFill can measure its distance to it.
 */
#include "game/props/liquids/beer_tank.h"

#include "engine/content/registry.h"

namespace game {

engine::Handle<BeerTank> BeerTank::Instance;

void BeerTank::Awake() {
    Instance = this;
}

void BeerTank::OnDestroy() {
    // A later tap that took Instance over keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<BeerTank>("BeerTank", [](auto&) {});
}  // namespace

}  // namespace game
