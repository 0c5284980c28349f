/*
 * Turns what sits on a character's head base into a facial expression, by polling the base every
 * frame. Attaching remembers the last known state, so an expression starts when a prop arrives, is
 * cancelled when the base empties, and is applied again if the rig reports that none is showing.
 * Each application also starts, at most once per prop, a sequence that holds the prop's draw order
 * just behind the character until it leaves this base.
 */
#include "game/characters/head_emote_caller.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

void HeadEmoteCaller::Start() {
    m_Base = GetNode().GetComponent<BaseControl>();
    // Both rig types are tried on each ancestor, and the climb stops at the nearest one that has
    // either.
    for (engine::Node* n = GetNode().Parent(); n && !Rig(); n = n->Parent()) {
        m_Spine = n->GetComponent<SpineControl>();
        m_SpineA = n->GetComponent<SpineControlAiRen>();
    }
}

CharacterRigModule* HeadEmoteCaller::Rig() const {
    if (SpineControlAiRen* dwarf = m_SpineA.Get()) return dwarf;
    return m_Spine.Get();
}

void HeadEmoteCaller::Update() {
    CharacterRigModule* rig = Rig();
    BaseControl* head = m_Base.Get();
    if (!rig || !head) return;
    FindControl* worn = head->Attachments.empty() ? nullptr : head->Attachments.front().first.Get();
    if (!Attaching && worn) {
        Attaching = true;
        ApplyFor(*worn);
    } else if (Attaching && head->Attachments.empty()) {
        Attaching = false;
        rig->CancelBiaoqing();
    } else if (Attaching && worn && !rig->EmoteShowing) {
        // Back after sleep or a timed expression ended it.
        ApplyFor(*worn);
    }
}

// Matches tags anywhere in the name. A prop with neither tag shows nothing, yet still counts as
// attached, and its removal still cancels the expression.
void HeadEmoteCaller::ApplyFor(FindControl& worn) {
    const game::MavuObject* object = worn.MavuObject.Get();
    const std::string name = object ? object->GetNode().Name : worn.GetNode().Name;
    if (name.find(content_names::BubbleWornTag) != std::string::npos) Apply("paopao", worn);
    if (name.find(content_names::DizzyWornTag) != std::string::npos) Apply("xuanyun", worn);
}

void HeadEmoteCaller::Apply(const std::string& expression, FindControl& worn) {
    // Rig() is used unchecked: Update has already returned if there is no rig.
    Rig()->SetBiaoqing(expression);
    PlaceBehind(worn);
    // insert reports true only for a prop not yet in the set, so applying the expression again
    // does not start a second KeepOrder.
    if (keeping_.insert(&worn).second)
        StartSequence("KeepOrder", KeepOrder(engine::Handle<FindControl>(&worn)));
}

void HeadEmoteCaller::PlaceBehind(FindControl& worn) const {
    const CharacterRigModule* rig = Rig();
    const game::MavuObject* object = worn.MavuObject.Get();
    const engine::SkeletonRenderer* mesh = rig ? rig->SkeletonAnimation.Get() : nullptr;
    if (!object || !mesh) return;
    if (auto* sprite = object->GetNode().GetComponent<engine::SpriteRenderer>())
        sprite->OrderInLayer = mesh->OrderInLayer - 1;
}

engine::Sequence HeadEmoteCaller::KeepOrder(engine::Handle<FindControl> worn) {
    // Kept so the entry can be erased even after the prop is destroyed; the address serves only as
    // a key and is not dereferenced.
    const FindControl* key = worn.Get();
    for (;;) {
        FindControl* find = worn.Get();
        // The last test matters when the base is gone and the prop is attached to nothing: both
        // sides would be null and compare equal, and the loop would go on.
        if (!find || find->CurrentAttachment.Get() != m_Base.Get() || !m_Base) break;
        PlaceBehind(*find);
        co_await engine::NextFrame();
    }
    keeping_.erase(key);
}

namespace {
const bool registered = engine::RegisterComponent<HeadEmoteCaller>("HeadEmoteCaller", [](auto&) {});
}  // namespace

}  // namespace game
