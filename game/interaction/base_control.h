#pragma once
// A surface or holder that objects can be put on: a floor region, a table top, a shelf, a seat,
// a plate, a pot, a hanger, a character's hand. It decides which objects it takes, where on it
// each one lands, keeps one record per object on it and keeps their movement targets up to date.
#include <cfloat>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_function.h"
#include "game/interaction/attach_data.h"
#include "game/interaction/base_attributes.h"

namespace game {

class FindControl;

class BaseControl : public MavuFunction {
public:
    // How one coordinate of a snap position is found: from where the object was dropped,
    // corrected so that it fits on the base, or from a fixed snap node.
    enum class SnapType { BoundSnap = 0, PointSnap = 1 };

    // --- authored ------------------------------------------------------------------------
    BaseAttributes MyBaseAttributes;
    // When not empty, only objects whose finder has the same key fit.
    std::string BaseKey;
    // Whether characters, and whether other objects, may be put on the base.
    bool SnapWithHuman = false;
    bool SnapWithProp = false;
    SnapType HumanHorizontalSnapType = SnapType::BoundSnap;
    SnapType HumanVerticalSnapType = SnapType::BoundSnap;
    SnapType PropHorizontalSnapType = SnapType::BoundSnap;
    SnapType PropVerticalSnapType = SnapType::BoundSnap;
    // Snap points for point snapping; the base's own node when not authored.
    engine::Handle<engine::Node> HumanPointSnap;
    engine::Handle<engine::Node> PropPointSnap;
    // The most objects the base holds, unless IgnoreLimit.
    int32_t SnapLimit = 0;
    bool IgnoreLimit = false;
    // An object fits only when narrower and lower than these; the height also caps how high an
    // object may stand above the bottom of the base's collider.
    float MaxObjectWidth = FLT_MAX;
    float MaxObjectHeight = FLT_MAX;
    // The base's identity on its template; saved records name their base by it.
    int32_t BaseID = 0;
    // Front parts of a covered base, drawn over its contents.
    engine::Handle<engine::SpriteRenderer> Cover;
    engine::Handle<engine::Renderer2D> Cover2;
    std::vector<engine::Handle<engine::SpriteRenderer>> Covers;

    // --- run time --------------------------------------------------------------------------
    // Written by the draw order: where the cover's order lands in the stack.
    int32_t LayerCache = 0;
    // The objects on the base, in the order they came.
    std::vector<std::pair<engine::Handle<FindControl>, AttachData>> Attachments;

    // Builds the attributes' Parameters and defaults the snap points.
    void Awake() override;
    // Keeps the targets of the objects on the base up to date.
    void Update() override;
    // Frees every object on the base or still on its way to it.
    void OnDestroy() override;

    // Whether the base takes the object now, by kind, key, size, count, stacking and whether its
    // container is open (FindControl::BaseConditionCheck makes its own checks first).
    bool CanbeSnapped(FindControl& finder);
    // Puts the object on the base: records it, sets its target, poses characters, plays sounds.
    void Attach(FindControl& find);
    // Takes the object off the base; nothing happens when it is not on it.
    void Detach(FindControl& find);
    // Where the object's foot lands on the base; a prop is put a little beside one that already
    // stands on that spot.
    glm::vec3 FindSnapPosition(FindControl& find);
    // One coordinate of a snap position: `snapValue` for a point snap; otherwise `objectValue`
    // corrected along `direction` ((1, 0) or (0, 1)) so that the object fits on the base.
    float GetSnapValue(float objectValue, glm::vec3 objectPos, float snapValue, bool isPoint,
                       FindControl& find, glm::vec2 direction);
    // Where the object's node must stand for its foot (or a character's hip) to be on its place.
    glm::vec3 CalculateTargetPos(FindControl& find, const AttachData& attach) const;
    // The object's place on the base (base position + offset, at the base's z), following the
    // base as it moves.
    glm::vec3 GetTargetPos(const FindControl& find, const AttachData& attach) const;
    // Recomputes the place of an object on the base (a covered base snaps it again).
    void RecalculateSnapPos(FindControl& find);
    // A restored object on the base keeps `place` (its node's saved position) as its place on
    // the base, now and while the carrier settles (AttachData::KeptPlace).
    void KeepPlace(FindControl& find, const glm::vec3& place);

    // The record of an object on the base, or null.
    AttachData* FindAttachData(const FindControl& find);
    const AttachData* FindAttachData(const FindControl& find) const;
    // How many objects are on the base now.
    int Count() const;
    // The collider on the base's node, or null.
    engine::Collider2D* Collider() const;

private:
    // Seats make characters sit or stand, hands raise or drop.
    void PlayPoses(FindControl& find, bool arriving);
    // The snap node for characters or for props.
    engine::Node& SnapNode(bool human) const;
    // The top of the cover; false when it has no size.
    bool CoverTop(float& top) const;
    // The x at which a prop landing at `spot` stands beside the props already on the base,
    // so that none hides another: `spot.x` when no other stands there.
    float BesideOthers(FindControl& find, glm::vec3 spot);
    // Another prop on the base has its snap position within `distance` of `spot`.
    bool SpotTaken(const FindControl& find, glm::vec2 spot, float distance) const;
    // Moves the record's offset so that the object's place is its KeptPlace.
    void CorrectToKeptPlace(FindControl& find, AttachData& record) const;
};

}  // namespace game
