#pragma once
// The module through which an object goes onto bases and comes off them.
#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;

class FindControl : public MavuFunction {
public:
    // The base the object sits on or is travelling to.
    engine::Handle<BaseControl> CurrentAttachment;
    // The base found at the last position change while carried; cleared after each attach.
    engine::Handle<BaseControl> BasePreview;
    // The object has reached its place on CurrentAttachment.
    bool Arrived = false;
    // The collider on the module's node.
    engine::Handle<engine::Collider2D> ThisCollider;

    void Awake() override;
    // The object's width: its collider's bounds over the node's world x scale.
    float ObjectWidth();

    // While carried: look for the base the object would go to here.
    void SelectedUpdate() {}
    // Attaches the object to BasePreview when there is one.
    void TryAttach();
    // Takes the object off its base.
    void TryDetach() { Detach(); }
    void Detach();
};

}  // namespace game
