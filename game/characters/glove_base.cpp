/*
 * Each hand polls its base once a frame and turns a change in the base's attachments into a glove
 * put on or taken off. Putting one on makes the dwarf's rig draw it, hides the prop and, if the
 * other hand is bare, starts a delayed sequence that places a hidden copy there. The two hands
 * write each other's GloveOn and CurrentGlove, so a change made by one is not handled again by the
 * other's watcher. Taking either glove off ends both: the one taken off becomes visible and the
 * other is destroyed.
 */
#include "game/characters/glove_base.h"

#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/touch_control.h"
#include "game/scenes/room_autosave.h"

namespace game {

namespace {

const char* const WatchSequence = "GloveUpdate";

// Falls back to the finder's own node when no object is linked, so callers need no null check.
engine::Node& ObjectNode(FindControl& find) {
    game::MavuObject* object = find.MavuObject.Get();
    return object ? object->GetNode() : find.GetNode();
}

// Switches only the sprite renderers. The node stays active, so a hidden glove can still be
// attached and taken off.
void ShowSprites(engine::Node& node, bool shown) {
    std::vector<engine::SpriteRenderer*> sprites;
    node.GetComponentsInChildren(sprites);
    for (engine::SpriteRenderer* sprite : sprites) sprite->SetEnabled(shown);
}

// The glove taken off stays in the room for good: when it is the never-saved copy, it takes over
// the record of the glove that goes, so the room keeps its glove.
void KeepRecord(FindControl& kept, FindControl& gone) {
    game::MavuObject* keptObject = kept.MavuObject.Get();
    const game::MavuObject* goneObject = gone.MavuObject.Get();
    // ObjectID 0 is the mark CopyToOtherHand puts on a copy. A first glove has its own ID, so when
    // that one is taken off its record stays as it is.
    if (keptObject && goneObject && keptObject->MavuSave->ObjectID == 0)
        keptObject->MavuSave = goneObject->MavuSave;
}

}  // namespace

// Picture n belongs to the number 621 + n found anywhere in the name: "622" gives 1, "627" gives
// 6. The lowest match wins, and a name with none of the six gives 7.
int GloveBase::GloveNumber(const std::string& name) {
    for (int n = 1; n <= 6; ++n) {
        if (name.find(std::to_string(621 + n)) != std::string::npos) return n;
    }
    return 7;
}

void GloveBase::Start() {
    m_Base = GetNode().GetComponent<BaseControl>();
    // Starts at the parent and stops at the nearest ancestor with a dwarf rig. If there is none,
    // m_Spine stays empty and the watcher just idles.
    for (engine::Node* n = GetNode().Parent(); n && !m_Spine; n = n->Parent())
        m_Spine = n->GetComponent<SpineControlAiRen>();
    Restart();
}

void GloveBase::OnEnable() {
    // Before Start has found the rig this does nothing; Start launches the watcher itself.
    if (m_Spine) Restart();
}

void GloveBase::Restart() {
    // Stopping first keeps a single watcher per hand; two would both act on the same change.
    StopAllSequences();
    StartSequence(WatchSequence, GloveUpdate());
}

engine::Sequence GloveBase::GloveUpdate() {
    for (;;) {
        // The handles are resolved again every frame, since what they point to may be destroyed
        // while the sequence is suspended.
        BaseControl* base = m_Base.Get();
        SpineControlAiRen* dwarf = m_Spine.Get();
        GloveBase* other = OtherHand.Get();
        if (base && dwarf) {
            // Only the first attachment counts as the glove. An entry whose object is gone gives
            // null here but still keeps the base from being empty, so neither branch runs.
            FindControl* first =
                base->Attachments.empty() ? nullptr : base->Attachments.front().first.Get();
            if (!GloveOn && first) {
                GloveOn = true;
                dwarf->WearGlove(GloveNumber(ObjectNode(*first).Name));
                ShowSprites(ObjectNode(*first), false);
                CurrentGlove = first;
                // A bare other hand is the condition for copying, so a glove that is already
                // paired does not produce another copy.
                if (other && !other->GloveOn)
                    StartSequence("CopyToOtherHand",
                                  CopyToOtherHand(engine::Handle<FindControl>(first)));
            } else if (GloveOn && base->Attachments.empty()) {
                GloveOn = false;
                FindControl* takenOff = CurrentGlove.Get();
                if (takenOff) {
                    ShowSprites(ObjectNode(*takenOff), true);
                    ObjectNode(*takenOff).SetLocalScale({1, 1, 1});
                }
                dwarf->GloveOff();
                CurrentGlove.Reset();
                if (other && other->GloveOn) {
                    // Cleared before Detach, so the other hand's watcher does not take its emptied
                    // base for a second removal.
                    other->GloveOn = false;
                    if (FindControl* gone = other->CurrentGlove.Get()) {
                        // Must come before Destroy, because it reads the record of the glove that
                        // goes.
                        if (takenOff) KeepRecord(*takenOff, *gone);
                        gone->Detach();
                        GetWorld().Destroy(&ObjectNode(*gone));
                    }
                    other->CurrentGlove.Reset();
                }
            }
        }
        co_await engine::NextFrame();
    }
}

// Takes a handle, not a pointer, because the glove may be gone by the time the sequence resumes
// after its wait.
engine::Sequence GloveBase::CopyToOtherHand(engine::Handle<FindControl> glove) {
    FindControl* source = glove.Get();
    GloveBase* other = OtherHand.Get();
    SpineControlAiRen* dwarf = m_Spine.Get();
    const game::MavuObject* original = source ? source->MavuObject.Get() : nullptr;
    game::MavuObject* wearer = dwarf ? dwarf->MavuObject.Get() : nullptr;
    const BaseControl* otherBase = other ? other->m_Base.Get() : nullptr;
    if (!original || !wearer || !otherBase) co_return;
    // A copy is a new instance of the glove's own template.
    const int prefab = original->MavuSave->PrefabID;
    // The template path comes from the record's number: PrefabID 624 loads "Prefabs2/624". A
    // number of 0 or less loads nothing and ends in the error below.
    engine::Node* made = prefab > 0 ? engine::ContentLibrary::Default().Instantiate(
                                          GetWorld(), "Prefabs2/" + std::to_string(prefab), nullptr,
                                          original->GetNode().WorldPosition())
                                    : nullptr;
    game::MavuObject* copy = made ? made->GetComponent<game::MavuObject>() : nullptr;
    if (!copy) {
        engine::Log::Error("{}: glove \"{}\" (template {}) cannot be copied to the other hand",
                           GetNode().Name, original->GetNode().Name, prefab);
        if (made) GetWorld().Destroy(made);
        co_return;
    }
    engine::Handle<game::MavuObject> copyHandle(copy);
    // Hidden before the wait, so the copy is not seen lying in the room during CopyDelay.
    ShowSprites(*made, false);
    ObjectSaveData& record = *copy->MavuSave;
    // The record describes the copy as already attached to the wearer's other hand. It has to be
    // complete before InitalizeMavuobject is called below.
    record.Attaching = true;
    record.ParentObjectID = wearer->MavuSave->ObjectID;
    record.ParentBaseID = otherBase->BaseID;
    record.ObjectID = 0;  // never saved while the first glove is on; see KeepRecord
    made->SetParent(nullptr);
    co_await engine::Wait(CopyDelay);
    // Everything used after the wait is looked up again; if the copy, the wearer or the other hand
    // has gone, the sequence ends here.
    copy = copyHandle.Get();
    wearer = m_Spine ? m_Spine->MavuObject.Get() : nullptr;
    other = OtherHand.Get();
    if (!copy || !wearer || !other) co_return;
    if (LayerControl* layer = copy->GetMavuFunction<LayerControl>()) layer->ResetDefaultValues();
    copy->InitalizeMavuobject(wearer);
    // A child can take the copy off too: its release saves the room like any prop's.
    if (TouchControl* touch = copy->GetNode().GetComponent<TouchControl>();
        touch && RoomAutosave::Instance)
        RoomAutosave::Instance->Watch(*touch);
    other->CurrentGlove = copy->GetMavuFunction<FindControl>();
    // Set in the same step as CurrentGlove, with no wait between, so the other hand's watcher
    // treats the copy as already worn and does not copy it back.
    other->GloveOn = true;
}

namespace {
const bool registered = engine::RegisterComponent<GloveBase>(
    "GloveBase", [](auto& type) { type.Field("OtherHand", &GloveBase::OtherHand); });
}  // namespace

}  // namespace game
