/*
 * Checks that the live attachments in a world agree with each other and can be written to records,
 * and returns one readable line per problem. ValidateAttachments gathers the live finders, bases
 * and objects once, and the Check functions add their findings to a shared list in a fixed order.
 * They only read the world and repair nothing, so one broken link can show up in several lines.
 */
#include "game/interaction/attachment_check.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/carrier_chain.h"
#include "game/interaction/find_control.h"
#include "game/scenes/save_manager.h"

namespace game {
namespace {

template <class T>
std::vector<T*> LiveInWorld(const engine::World& world) {
    std::vector<T*> all;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(all);
    // Components being destroyed are left out, so half undone links of objects on their way out
    // are not reported.
    std::erase_if(all, [](const T* c) { return c->IsDestroying(); });
    return all;
}

// The overloads for finders and bases end up here, and their object may be absent, so null gets a
// text of its own.
std::string Who(const MavuObject* object) {
    if (!object) return "an object without a MavuObject";
    return fmt::format("\"{}\" (ObjectID {})", object->GetNode().Name, object->MavuSave->ObjectID);
}

std::string Who(const FindControl& find) {
    return Who(find.MavuObject.Get());
}

std::string Who(const BaseControl& base) {
    return fmt::format("base {} of {}", base.BaseID, Who(base.MavuObject.Get()));
}

// The finder may sit on a child node, but it is the object's own node that hangs on a base. The
// finder's node stands in when there is no object.
engine::Node& ObjectNode(const FindControl& find) {
    const MavuObject* object = find.MavuObject.Get();
    return object ? object->GetNode() : find.GetNode();
}

void CheckSides(const std::vector<FindControl*>& finders, const std::vector<BaseControl*>& bases,
                std::vector<std::string>& problems) {
    // First from the finder's side: its base must list it exactly once, so both a missing and a
    // double entry are reported.
    for (const FindControl* find : finders) {
        const BaseControl* base = find->CurrentAttachment.Get();
        if (!base) continue;
        const auto listed =
            std::count_if(base->Attachments.begin(), base->Attachments.end(),
                          [&](const auto& entry) { return entry.first.Get() == find; });
        if (listed != 1) {
            problems.push_back(fmt::format("{} is on {}, which lists it {} times", Who(*find),
                                           Who(*base), listed));
        }
    }
    // Then from the base's side, passing over entries whose finder is gone or going. If a cup is
    // on base B but only base A lists it, the loop above reports B's 0 entries and this one
    // reports A's stray entry.
    for (const BaseControl* base : bases) {
        for (const auto& [handle, data] : base->Attachments) {
            const FindControl* find = handle.Get();
            if (!find || find->IsDestroying() || find->CurrentAttachment.Get() == base) continue;
            const BaseControl* on = find->CurrentAttachment.Get();
            problems.push_back(fmt::format("{} lists {}, which is on {}", Who(*base), Who(*find),
                                           on ? Who(*on) : "nothing"));
        }
    }
}

void CheckArrivals(const std::vector<FindControl*>& finders, std::vector<std::string>& problems) {
    for (const FindControl* find : finders) {
        // A finder that has not arrived yet may still hang elsewhere, so its node is not checked.
        // After arrival the node must be a direct child of the base's node.
        if (!find->Arrived) continue;
        const BaseControl* base = find->CurrentAttachment.Get();
        if (!base) {
            problems.push_back(fmt::format("{} has arrived but is on nothing", Who(*find)));
        } else if (ObjectNode(*find).Parent() != &base->GetNode()) {
            problems.push_back(fmt::format("{} has arrived on {} but its node hangs elsewhere",
                                           Who(*find), Who(*base)));
        }
    }
}

void CheckCycles(const std::vector<MavuObject*>& objects, std::vector<std::string>& problems) {
    for (const MavuObject* object : objects) {
        bool loops = false;
        // Walks up the carriers until the object meets itself. Two objects carrying each other
        // give two lines, while one that merely rides on such a pair is not reported.
        ForEachCarrier(*object, [&](const CarrierLink& link) {
            loops = link.Carrier == object;
            return !loops;
        });
        if (loops)
            problems.push_back(fmt::format("{} carries itself through its bases", Who(object)));
    }
}

void CheckRecords(const std::vector<MavuObject*>& objects, std::vector<std::string>& problems) {
    // Counts all live objects, saved or not, so a saved object that shares its ObjectID with an
    // unsaved one is found as well.
    std::map<int32_t, int> holders;
    for (const MavuObject* object : objects) ++holders[object->MavuSave->ObjectID];
    const auto ownId = [&](const MavuObject& object) {
        const int32_t id = object.MavuSave->ObjectID;
        // A carrier being destroyed was not counted, so its own entry is missing and the lookup
        // can give 0, which fails the test too.
        return id != 0 && holders[id] == 1;
    };
    for (const MavuObject* object : objects) {
        // ObjectID 0 marks an object that is never saved (a glove's hidden copy).
        if (!SaveManager::IsSavedObject(*object) || object->MavuSave->ObjectID == 0) continue;
        if (!ownId(*object))
            problems.push_back(fmt::format("{} is saved but shares its ObjectID", Who(object)));
        const FindControl* find = object->GetMavuFunction<FindControl>();
        const BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
        // An object without a finder, or on nothing, has no carrier for its record to name.
        if (!base) continue;
        const MavuObject* carrier = base->MavuObject.Get();
        if (!carrier || !ownId(*carrier)) {
            problems.push_back(fmt::format("{} sits on {}, whose carrier its record cannot name",
                                           Who(object), Who(*base)));
            continue;
        }
        // Holds the carrier's bases with this BaseID, the one sat on included, so a size of 1 is
        // normal. With BaseIDs 1, 1 and 2, sitting on a base 1 is reported with 2 uses, and
        // sitting on base 2 is fine. Being a set, it counts a base once even if it is met twice.
        std::set<const BaseControl*> sameId;
        for (const BaseControl* other : carrier->GetMavuFunctions<BaseControl>()) {
            if (other->BaseID == base->BaseID) sameId.insert(other);
        }
        if (sameId.size() > 1) {
            problems.push_back(fmt::format("{} sits on {}, whose BaseID its carrier uses {} times",
                                           Who(object), Who(*base), sameId.size()));
        }
    }
}

}  // namespace

// An empty result means that none of the four checks found a problem.
std::vector<std::string> ValidateAttachments(const engine::World& world) {
    const std::vector<FindControl*> finders = LiveInWorld<FindControl>(world);
    const std::vector<BaseControl*> bases = LiveInWorld<BaseControl>(world);
    std::vector<std::string> problems;
    CheckSides(finders, bases, problems);
    CheckArrivals(finders, problems);
    const std::vector<MavuObject*> objects = LiveInWorld<MavuObject>(world);
    CheckCycles(objects, problems);
    CheckRecords(objects, problems);
    return problems;
}

}  // namespace game
