#pragma once
// A sound that comes again and again where it stands (a dripping tap).
#include "engine/core/component.h"

namespace game {

class RepeatSoundMaker : public engine::Component {
public:
    static constexpr int Sound = 78;
    static constexpr float Every = 1.333f;

    void Start() override;
};

}  // namespace game
