#pragma once
// A surface or holder that objects can be put on: a floor region, a table top, a shelf, a seat,
// a plate, a hand. It keeps one record per object on it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_function.h"
#include "game/interaction/attach_data.h"

namespace game {

class FindControl;

class BaseControl : public MavuFunction {
public:
    // The base's identity on its template; saved records name their base by it.
    int32_t BaseID = 0;
    // When not empty, only objects whose finder has the same key fit.
    std::string BaseKey;
    // The front part of a covered base, drawn over its contents.
    engine::Handle<engine::SpriteRenderer> Cover;
    // The objects on the base, in the order they came.
    std::vector<std::pair<engine::Handle<FindControl>, AttachData>> Attachments;

    // Puts the object on the base.
    void Attach(FindControl& find);
    // Takes the object off the base; nothing happens when it is not on it.
    void Detach(FindControl& find);
    // The record of an object on the base, or null.
    AttachData* FindAttachData(const FindControl& find);
    // Where the object's node must stand for its foot to be on its snap position.
    glm::vec3 CalculateTargetPos(FindControl& find, const AttachData& attach) const;
};

}  // namespace game
