#pragma once
// A lone mouth for the drinks' tests: a mouth base with its eating module, no character around.
#include <glm/glm.hpp>

#include "../interaction/placement_room.h"
#include "game/characters/eat_control.h"
#include "game/interaction/base_control.h"

namespace game::testing {

// A mouth base whose 0.3 x 0.2 collider is centred on `at`.
inline EatControl* AddMouth(PlacementRoom& room, glm::vec2 at) {
    engine::Node* node = room.world.CreateNode("Mouth");
    engine::World::BuildScope scope(room.world, node);
    node->SetWorldPosition({at, 50});
    node->SetLayer(room.Layer("Base"));
    node->AddComponent<BaseControl>()->MyBaseAttributes.IsMouth = true;
    node->AddComponent<engine::BoxCollider2D>()->Size = {0.3f, 0.2f};
    return node->AddComponent<EatControl>();
}

}  // namespace game::testing
