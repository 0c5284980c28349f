/*
 * Advances a potted plant through its stages while the planter's tip is near. Start restores the
 * saved stage, shows it and launches M_Update, an endless sequence that tests the distance once
 * per frame. A growth closes GrowWindow, shakes the planter, waits, then raises GrowStage,
 * refreshes the sprites and stores the result.
 */
#include "game/props/garden/plant_grow.h"

#include <glm/glm.hpp>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/sound_effects.h"
#include "game/props/garden/garden_beds.h"
#include "game/props/garden/plant_planter.h"

namespace game {

engine::Handle<PlantGrow> PlantGrow::Instance;

void PlantGrow::Awake() {
    Instance = this;
}

void PlantGrow::OnDestroy() {
    // If another plant has already taken Instance in its own Awake, that newer entry is left
    // alone.
    if (Instance.Get() == this) Instance.Reset();
}

void PlantGrow::Start() {
    if (const game::MavuObject* object = MavuObject.Get()) {
        const auto saved = GardenBeds::Load();
        // A stored stage of -1, meaning none, becomes 0, and anything above 3 becomes 3.
        if (auto it = saved.find(object->MavuSave->ObjectID); it != saved.end())
            GrowStage = glm::clamp(it->second.Stage, 0, LastStage);
    }
    ShowStage();
    StartSequence("M_Update", M_Update());
}

void PlantGrow::ShowStage() {
    for (size_t i = 0; i < StageSprites.size(); ++i) {
        if (engine::SpriteRenderer* sprite = StageSprites[i].Get())
            sprite->SetEnabled(int(i) == GrowStage);
    }
}

engine::Sequence PlantGrow::M_Update() {
    for (;;) {
        PlantPlanter* planter = PlantPlanter::Instance.Get();
        // The distance is taken in x and y only, so a difference in depth does not keep the tool
        // from reaching the plant.
        if (planter && GrowWindow && GrowStage < LastStage &&
            glm::distance(glm::vec2(planter->Tip().WorldPosition()),
                          glm::vec2(GetNode().WorldPosition())) < Reach) {
            // The window is timed from the touch, not from the new picture: with the tip held
            // still, touches count at about 0, 3 and 6 s and the pictures change at 0.5, 3.5 and
            // 6.5 s.
            GrowWindow = false;
            Invoke("ResetWindow", WindowTime, [this] { ResetWindow(); });
            planter->ShakeB();
            co_await engine::Wait(GrowDelay);
            if (engine::ParticleEmitter* effect = growEffect.Get()) effect->Play();
            PlayEffect(GrowSound, true, GetNode().WorldPosition());
            ++GrowStage;
            ShowStage();
            // Stored at once after each growth, so the stage does not depend on a later save.
            if (const game::MavuObject* object = MavuObject.Get())
                GardenBeds::Store(object->MavuSave->ObjectID, {false, GrowStage, 0});
        } else {
            co_await engine::NextFrame();
        }
    }
}

namespace {
const bool registered = engine::RegisterComponent<PlantGrow>("PlantGrow", [](auto& type) {
    type.Field("growEffect", &PlantGrow::growEffect)
        .Field("StageSprites", &PlantGrow::StageSprites);
});
}  // namespace

}  // namespace game
