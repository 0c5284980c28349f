#pragma once
// The table bell: a tap serves a plate of food, chosen at random, with a puff at the serving
// point; the plate lands on what is below it and its food on the plate. What it serves is the
// room's own from then on (fresh ObjectIDs, saved when put down).
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class MavuObject;

class PlateBell : public engine::Component {
public:
    static constexpr int Sound = 55;
    static constexpr float PuffLifetime = 1.0f;
    static constexpr float SettleDelay = 0.1f;

    engine::Handle<engine::Node> SpawnPosition;
    // Each a plate with food: the plate the first object, its food after it.
    std::vector<engine::TemplateRef> Prefabs;

    void Start() override;
    // The tap: serves one plate.
    void CreatePlate();

private:
    engine::Sequence Init(std::vector<engine::Handle<game::MavuObject>> served);
};

}  // namespace game
