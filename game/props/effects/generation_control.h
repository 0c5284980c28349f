#pragma once
// A tap makes one of its things (a seed packet out of a sack), a few at most.
#include <vector>

#include "engine/content/template_ref.h"
#include "game/core/mavu_function.h"

namespace game {

class GenerationControl : public MavuFunction {
public:
    static constexpr int Sound = 25;

    std::vector<engine::TemplateRef> CandyPrefabs;  // one is drawn at random per tap
    int MaxCount = 3;
    float Yoffset = 0;  // above its position
    float Xrange = 0;   // to either side, at random

    int Made = 0;

    void Start() override;
    void OnClick();
};

}  // namespace game
