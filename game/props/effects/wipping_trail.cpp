/*
 * Update turns a repeating Scatter on and off with the prop's held state, and Scatter drops copies
 * of the effect, each with its own timed removal.
 */
#include "game/props/effects/wipping_trail.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/props/effects/prop_state.h"

namespace game {

void WippingTrail::Update() {
    const bool held = Held(GetNode());
    // Without the IsInvoking test, every held frame would start another repeat, each firing at
    // once.
    if (held && !IsInvoking("Scatter")) {
        InvokeRepeating("Scatter", 0, Every, [this] { Scatter(); });
    } else if (!held && IsInvoking("Scatter")) {
        CancelInvoke("Scatter");
    }
}

void WippingTrail::Scatter() {
    engine::Random& random = GetWorld().Random();
    // Gives 2 to 4 copies, the upper end being left out.
    const int count = random.Range(2, 5);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at =
            GetNode().WorldPosition() +
            glm::vec3(random.Range(-Spread, Spread), random.Range(-Spread, Spread), 0);
        engine::Node* made = engine::Instantiate(GetWorld(), Effect, nullptr, at);
        if (!made) return;
        // The copy may be gone before its second is up, so the timer keeps a handle, not the
        // pointer.
        engine::Handle<engine::Node> handle(made);
        Invoke("Fade", Lifetime, [this, handle] {
            if (engine::Node* n = handle.Get()) GetWorld().Destroy(n);
        });
    }
}

namespace {
const bool registered = engine::RegisterComponent<WippingTrail>(
    "WippingTrail", [](auto& type) { type.Field("Effect", &WippingTrail::Effect); });
}  // namespace

}  // namespace game
