#pragma once
// The node that holds a room's looping effects (smoke, sparks, leaves, birds): it switches them
// off when rooms are to keep still (RoomMotionOn).
#include "engine/core/component.h"

namespace game {

class RoomAmbience : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
