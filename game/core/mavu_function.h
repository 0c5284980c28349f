#pragma once
// The base class of every behaviour module of an interactive object.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class MavuObject;

class MavuFunction : public engine::Component {
public:
    // The owning object. Set by the MavuObject when it is created; read from Start on, never in
    // a module's own Awake.
    engine::Handle<game::MavuObject> MavuObject;
};

// An empty marker module that authoring puts on human characters.
class HumanControl : public MavuFunction {};

}  // namespace game
