#pragma once
// A seed for the garden's seed spots: what it grows into.
#include "engine/core/component.h"

namespace game {

enum class SeedType { Digua = 0, Luobo = 1, Yumi = 2 };  // sweet potato, carrot, corn

class seed : public engine::Component {
public:
    SeedType MySeed = SeedType::Digua;
};

}  // namespace game
