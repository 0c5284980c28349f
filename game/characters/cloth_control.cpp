/*
 * Switches a cloth prop between a folded and a hanging picture and hands its outfit to a
 * character. Start caches handles to the prop's other controls and hooks the touch callbacks,
 * which choose a picture when the prop is picked up or let go. Update then looks at the base the
 * prop is attached to: a body base ends the prop and swaps the wearer's outfit, a hanger base
 * keeps it unfolded and lined up.
 */
#include "game/characters/cloth_control.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/content/template_ref.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/content_names.h"
#include "game/core/global_parameter.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/sprite_outlines.h"
#include "game/interaction/touch_control.h"

namespace game {

// The index goes into the name without padding, so outfit 3 gives Cloth/yifu3.svg, or
// AirenCloth/aiyifu3.svg for a dwarf.
std::string ClothControl::FoldedPicture(int index, bool dwarf) {
    return (dwarf ? "AirenCloth/aiyifu" : "Cloth/yifu") + std::to_string(index) + ".svg";
}

std::string ClothControl::HangingPicture(int index, bool dwarf) {
    return (dwarf ? "AirenClothHang/aiyifu" : "clothhang/yifu") + std::to_string(index) + ".svg";
}

std::string ClothControl::TakenOffTemplate(int index, bool dwarf) {
    return (dwarf ? "AirenClothPrefabs/" : "ClothPrefabs/") + std::to_string(index);
}

void ClothControl::Awake() {
    std::vector<game::BaseControl*> bases;
    GetNode().GetComponentsInChildren(bases);
    if (!bases.empty()) {
        bases.front()->PropHorizontalSnapType = game::BaseControl::SnapType::PointSnap;
        bases.front()->PropVerticalSnapType = game::BaseControl::SnapType::PointSnap;
    }
}

void ClothControl::Start() {
    if (TouchControl* touch = MavuObject ? MavuObject->GetMavuFunction<TouchControl>() : nullptr) {
        touch->AddTouch(*this, [this] { OnSelection(); });
        touch->AddDeTouch(*this, [this] { OnDeselection(); });
    }
    m_SpriteRenderer = GetNode().GetComponent<engine::SpriteRenderer>();
    if (const game::MavuObject* object = MavuObject.Get()) {
        m_FindControl = object->GetMavuFunction<FindControl>();
        // The outfit taken off falls from the wearer's body: beside the wearer, in sight.
        if (FindControl* find = m_FindControl.Get()) find->LandsBeside = true;
        m_MoveControl = object->GetMavuFunction<game::MoveControl>();
    }
    std::vector<game::BaseControl*> bases;
    GetNode().GetComponentsInChildren(bases);
    if (!bases.empty()) m_BaseControl = bases.front();
}

bool ClothControl::ForDwarf() const {
    const FindControl* find = m_FindControl.Get();
    return find && find->FindKey == content_names::DwarfKey;
}

bool ClothControl::Stacking() const {
    if (const game::BaseControl* own = m_BaseControl.Get(); own && !own->Attachments.empty())
        return true;
    const FindControl* find = m_FindControl.Get();
    const game::BaseControl* on = find ? find->CurrentAttachment.Get() : nullptr;
    return on && on->MyBaseAttributes.IsCloth;
}

void ClothControl::OnSelection() {
    if (!Stacking()) ExpandCloth();
}

// Folding comes first so that the prop ends up folded wherever it lands; only a hanger base then
// swaps the picture back.
void ClothControl::OnDeselection() {
    FoldCloth();
    const FindControl* find = m_FindControl.Get();
    const game::BaseControl* on = find ? find->CurrentAttachment.Get() : nullptr;
    if (on && on->MyBaseAttributes.IsClothHang) ExpandCloth();
}

void ClothControl::FoldCloth() {
    ClothFolded = true;
    ShowPicture(FoldedPicture(ClothIndex, ForDwarf()));
}

void ClothControl::ExpandCloth() {
    ClothFolded = false;
    ShowPicture(HangingPicture(ClothIndex, ForDwarf()));
}

void ClothControl::ShowPicture(const std::string& path) {
    engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    // Until Start has found a renderer the picture stays as it was, although the callers have
    // already changed ClothFolded.
    if (!sprite) return;
    sprite->Sprite = path;
    if (!ChangeCollider) return;
    // The touch outline follows the new picture.
    RefitPolygonCollider(*sprite);
}

void ClothControl::Update() {
    FindControl* find = m_FindControl.Get();
    game::BaseControl* on = find ? find->CurrentAttachment.Get() : nullptr;
    if (!on) return;
    if (on->MyBaseAttributes.IsBody) {
        PlayEffect(DressSound, true, GetNode().WorldPosition());
        // The code below still reads ClothIndex, so it counts on Destroy leaving this component
        // alive until the function returns.
        GetWorld().Destroy(&GetNode());
        const game::MavuObject* wearer = on->MavuObject.Get();
        SpineControl* human = wearer ? wearer->GetMavuFunction<SpineControl>() : nullptr;
        SpineControlAiRen* dwarf = wearer ? wearer->GetMavuFunction<SpineControlAiRen>() : nullptr;
        // The rig returns the index of the outfit it had on; 0 means there is nothing to take off,
        // so no prop is made.
        int old = 0;
        if (human) old = human->ChangeCloth(ClothIndex);
        if (dwarf) old = dwarf->SwapSkin(ClothIndex);
        GlobalParameter* global = GlobalParameter::Instance.Get();
        if (old != 0 && global && (human || dwarf)) {
            // The template set follows the wearer rather than this prop's own key: a human rig
            // gives ClothPrefabs/, a dwarf rig alone AirenClothPrefabs/.
            const engine::TemplateRef taken(TakenOffTemplate(old, human == nullptr));
            global->CreateObject(taken, on->GetNode().WorldPosition());
        }
        return;
    }
    if (on->MyBaseAttributes.IsClothHang) {
        // Also unfolds a prop that reached the hanger without being let go by a touch; the flag
        // keeps the picture and collider from being rebuilt every frame.
        if (ClothFolded) ExpandCloth();
        const engine::SpriteAsset* picture = m_SpriteRenderer ? m_SpriteRenderer->Asset() : nullptr;
        // Half the picture's height sets how far below the hanger's base the prop is aimed. A
        // picture 2 units tall gives h = 1, so the target is 0.7 - 0.1 = 0.6 below the base; with
        // no picture h is 0 and the target sits 0.1 above it.
        const float h = picture ? picture->WorldSize.y / 2 : 0;
        if (game::MoveControl* move = m_MoveControl.Get()) {
            const glm::vec3 up(0, 1, 0);
            move->UpdateTargetPosition(on->GetNode().WorldPosition() - up * (0.7f * h) + up * 0.1f);
        }
    }
}

namespace {
const bool registered = engine::RegisterComponent<ClothControl>(
    "ClothControl", [](auto& type) { type.Field("ClothIndex", &ClothControl::ClothIndex); });
}  // namespace

}  // namespace game
