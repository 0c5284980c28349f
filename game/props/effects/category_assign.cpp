/*
 * Publishes the room's component through Instance, which Awake sets and every Update sets again.
 */
#include "game/props/effects/category_assign.h"

#include "engine/content/registry.h"

namespace game {

engine::Handle<CategoryAssign> CategoryAssign::Instance;

void CategoryAssign::OnDestroy() {
    // Clears the handle only if it still points here, so another component that has taken it over
    // keeps it.
    if (Instance.Get() == this) Instance.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<CategoryAssign>(
    "CategoryAssign", [](auto& type) { type.Field("Categories", &CategoryAssign::Categories); });
}  // namespace

}  // namespace game
