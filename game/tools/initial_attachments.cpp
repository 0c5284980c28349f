/*
 * Checks a started room's layout against the saved attachment records by attaching the objects for
 * real in the running world. The Checker's constructor gathers the movable objects and indexes
 * saved ones by ObjectID, reporting missing and shared ids on the way. Run then opens what is
 * closed, settles each movable object after its carrier, and closes again what it opened. Problems
 * from both stages collect in one list, so a single run reports as many as it can find.
 */
#include "game/tools/initial_attachments.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/open_control.h"
#include "game/props/stateful/open_animation_control.h"

namespace game {
namespace {

// How far an object may stand from its place on its base: it must not visibly move on entry.
constexpr float kPlaceTolerance = 0.01f;

// Reads MavuSave without a test, so the object must have its save record.
std::string NameOf(const MavuObject& object) {
    return fmt::format("'{}' (ObjectID {})", object.GetNode().Name, object.MavuSave->ObjectID);
}

// Accepts null, since an object may rightly be on no base. Otherwise the text nests the carrier's
// name, as in "base 2 of 'table' (ObjectID 14)".
std::string NameOf(const BaseControl* base) {
    if (!base) return "no base";
    const MavuObject* carrier = base->MavuObject.Get();
    return fmt::format("base {} of {}", base->BaseID, carrier ? NameOf(*carrier) : "nothing");
}

// Looks at the direct parent only; an object deeper below that node does not count as waiting.
bool IsWaitingInRoom(const MavuObject& object) {
    const engine::Node* parent = object.GetNode().Parent();
    return parent && parent->Name == content_names::UnsavedParent;
}

// Visit dereferences the FindControl without a test and relies on this check having passed, both
// for movables_ and before it goes on to a carrier.
bool Movable(const MavuObject& object) {
    return object.GetMavuFunction<FindControl>() && object.GetMavuFunction<MoveControl>();
}

// Good for one Run, which moves the collected problems out. It keeps raw pointers to objects and
// bases, so the world must outlive it and keep its objects meanwhile.
class Checker {
public:
    explicit Checker(engine::World& world) {
        std::vector<MavuObject*> all;
        for (const auto& root : world.Roots()) {
            // Objects under an inactive root are left out here, and disabled ones in the loop
            // below.
            if (root->ActiveInHierarchy()) root->GetComponentsInChildren(all);
        }
        for (MavuObject* object : all) {
            if (!object->IsActiveAndEnabled()) continue;
            // Made while the room runs and never saved as they are (cobs on their plant, the
            // packets waiting in a dispenser): no record to check.
            if (IsWaitingInRoom(*object)) continue;
            const int32_t id = object->MavuSave->ObjectID;
            const bool movable = Movable(*object);
            // Comes before the id test, so a movable object without an ObjectID is still settled
            // and checked against its base. Only the index by id leaves it out.
            if (movable) movables_.push_back(object);
            if (id == 0) {
                if (movable) Problem(NameOf(*object) + " has no ObjectID");
                continue;
            }
            // emplace keeps the first object with an id. When two share 14, a record naming
            // carrier 14 is resolved to the one met first.
            auto [it, fresh] = byId_.emplace(id, object);
            if (!fresh)
                Problem(fmt::format("{} and {} share ObjectID {}", NameOf(*it->second),
                                    NameOf(*object), id));
            std::set<int32_t> baseIds;
            for (const BaseControl* base : object->GetMavuFunctions<BaseControl>()) {
                // A base on the object's own node is listed twice: count each module once.
                if (!seenBases_.insert(base).second) continue;
                // BaseIDs need to differ only within one object, because a record names its base
                // by carrier and BaseID together.
                if (!baseIds.insert(base->BaseID).second)
                    Problem(fmt::format("{} has two bases with BaseID {}", NameOf(*object),
                                        base->BaseID));
            }
        }
    }

    std::vector<std::string> Run(engine::World& world) {
        // What starts inside a closed cupboard is checked as the cupboard would take it open.
        std::vector<OpenControl*> opens, opened;
        for (const auto& root : world.Roots()) root->GetComponentsInChildren(opens);
        for (OpenControl* open : opens) {
            // Cupboards that are already open are not added to `opened`, so the loop at the end
            // leaves them open.
            if (open->Opening) continue;
            open->OnOpen();
            // Doors that swing open show their shelves once they have: at once, here.
            if (auto* doors = open->GetNode().GetComponent<OpenAnimationControl>())
                doors->FinishOpen(true);
            opened.push_back(open);
        }
        for (MavuObject* object : movables_) Visit(*object);
        // Closing waits until every object is settled, as the bases inside must stay usable during
        // the visits.
        for (OpenControl* open : opened) open->OnClose();
        return std::move(problems_);
    }

private:
    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    // The base the record names, or null (with a problem when it names one that is missing).
    BaseControl* Recorded(const MavuObject& object) {
        // Null has two meanings here: a record with Attaching off gives it silently, a carrier or
        // base that cannot be found gives it with a problem added.
        const ObjectSaveData& record = *object.MavuSave;
        if (!record.Attaching) return nullptr;
        auto carrier = byId_.find(record.ParentObjectID);
        if (carrier == byId_.end()) {
            Problem(fmt::format("{} is recorded on object {}, which the room does not have",
                                NameOf(object), record.ParentObjectID));
            return nullptr;
        }
        for (BaseControl* base : carrier->second->GetMavuFunctions<BaseControl>()) {
            if (base->BaseID == record.ParentBaseID) return base;
        }
        Problem(fmt::format("{} is recorded on base {} of {}, which has no such base",
                            NameOf(object), record.ParentBaseID, NameOf(*carrier->second)));
        return nullptr;
    }

    // Settles `object` after its recorded carrier, so stacks are put together bottom up.
    void Visit(MavuObject& object) {
        // Marked before the carrier is visited, so each object is settled once and a loop in the
        // records ends: with A recorded on B and B on A, visiting A visits B, whose call for A
        // returns at once.
        if (!visiting_.insert(&object).second) return;
        const ObjectSaveData& record = *object.MavuSave;
        if (record.Attaching) {
            // A carrier that cannot move, such as fixed furniture, has nothing to settle. A
            // missing one is reported later by Recorded.
            if (auto carrier = byId_.find(record.ParentObjectID);
                carrier != byId_.end() && Movable(*carrier->second))
                Visit(*carrier->second);
        }
        FindControl& find = *object.GetMavuFunction<FindControl>();
        BaseControl* recorded = Recorded(object);
        // Asked before TryAttach, so that the answer comes from the layout alone and not from the
        // attachment made below.
        BaseControl* standing = BaseWhereItStands(find);
        // Two nulls agree: an object recorded on nothing must also stand where no base would take
        // it.
        if (standing != recorded) {
            Problem(fmt::format("{} stands where it would go onto {}, but is recorded on {}",
                                NameOf(object), NameOf(standing), NameOf(recorded)));
        }
        if (!recorded) return;
        if (!find.BaseConditionCheck(recorded)) {
            Problem(fmt::format("{} is refused by {}", NameOf(object), NameOf(recorded)));
            return;
        }
        // The recorded base is set as the preview by hand, so the object is tried on that one even
        // when the search above found another.
        find.BasePreview = recorded;
        find.TryAttach();
        if (const AttachData* data = recorded->FindAttachData(find)) {
            const glm::vec3 place = recorded->CalculateTargetPos(find, *data);
            const glm::vec3 at = object.GetNode().WorldPosition();
            // Depth is dropped, only x and y count. A place at (1.00, 2.00) and an object at
            // (1.00, 2.03) are 0.030 apart, over the tolerance of 0.01, and are reported.
            const float off = glm::distance(glm::vec2(place), glm::vec2(at));
            if (off > kPlaceTolerance)
                Problem(
                    fmt::format("{} stands {:.3f} away from its place on {}, at ({:.3f}, {:.3f})",
                                NameOf(object), off, NameOf(recorded), place.x, place.y));
        }
        if (LayerControl* layer = object.GetMavuFunction<LayerControl>()) layer->DetouchCallback();
    }

    std::vector<MavuObject*> movables_;
    std::map<int32_t, MavuObject*> byId_;
    std::set<const BaseControl*> seenBases_;
    // Entries stay after a visit ends, so this also holds the objects already settled.
    std::set<const MavuObject*> visiting_;
    std::vector<std::string> problems_;
};

}  // namespace

// The first search that finds a base decides, so a base straight below is not considered while one
// nearby fits.
BaseControl* BaseWhereItStands(FindControl& find) {
    if (BaseControl* near = find.FindBaseNearBy()) return near;
    if (BaseControl* below = find.FindBaseByDirection({0, -1})) return below;
    return find.FindBaseByDirection({0, 1});
}

std::vector<std::string> CheckInitialAttachments(engine::World& world) {
    return Checker(world).Run(world);
}

}  // namespace game
