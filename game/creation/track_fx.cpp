/*
 * Plays one cloud puff from start to end: Start dresses the node, and the Fade sequence then moves
 * it frame by frame and destroys it, so a puff needs no cleaning up by others.
 */
#include "game/creation/track_fx.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void TrackFX::Start() {
    renderer_ = GetNode().GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* renderer = renderer_.Get(); renderer && !Clouds.empty())
        renderer->Sprite = Clouds[size_t(GetWorld().Random().Range(0, int(Clouds.size())))];
    GetNode().SetLocalScale(glm::vec3(StartScale));
    StartSequence("Fade", Fade());
}

engine::Sequence TrackFX::Fade() {
    engine::Node& node = GetNode();
    // Over the 0.5 s of Lifetime the scale falls by 1.2 * 0.5 = 0.6, which is all of StartScale,
    // while the puff climbs about 4 units.
    for (float remaining = Lifetime;;) {
        const float dt = GetWorld().Time().DeltaTime;
        node.SetLocalScale(node.LocalScale() - glm::vec3(ShrinkSpeed * dt));
        node.SetWorldPosition(node.WorldPosition() + glm::vec3(0, RiseSpeed * dt, 0));
        co_await engine::NextFrame();
        remaining -= GetWorld().Time().DeltaTime;
        if (remaining <= 0) break;
    }
    GetWorld().Destroy(&node);
}

namespace {
const bool registered = engine::RegisterComponent<TrackFX>(
    "TrackFX", [](auto& type) { type.Field("Clouds", &TrackFX::Clouds); });
}  // namespace

}  // namespace game
