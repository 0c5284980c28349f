#pragma once
// A prop that turns into others at its first tap, with a poof and a puff (an egg hatches a
// chick): the new objects are the room's own from then on, and the prop itself is gone.
#include <vector>

#include "engine/content/template_ref.h"
#include "game/core/mavu_function.h"

namespace game {

class ReplaceControl : public MavuFunction {
public:
    static constexpr int Sound = 45;
    static constexpr float PuffLifetime = 1.0f;
    static constexpr float GoneDelay = 0.2f;
    static constexpr float Scatter = 0.1f;

    engine::TemplateRef ReplaceObject;
    std::vector<engine::TemplateRef> ObjectsPool;  // when set, object i is ObjectsPool[i mod n]
    int GenerateCount = 1;
    bool Replaced = false;

    void Start() override;
    void OnClick();
};

}  // namespace game
