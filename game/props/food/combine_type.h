#pragma once
// The kinds of food that combine into new food (toast with a carrot, bread with a tomato...).

namespace game {

enum class CombineType {
    Toast = 0,
    Carrot = 1,
    Sausage = 2,
    Bread = 3,
    ChickenLeg = 4,
    Tomato = 5,
    TBread1 = 6,
    TBread2 = 7,
    TBread3 = 8
};

}  // namespace game
