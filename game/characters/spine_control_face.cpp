// The human rig's face: expressions, eyes, the eating mouth and sleep.
#include "engine/core/world.h"
#include "game/characters/emote_control.h"
#include "game/characters/spine_control.h"
#include "game/core/mavu_object.h"
#include "game/core/screen_position.h"
#include "game/interaction/base_control.h"
#include "game/interaction/placement_companions.h"

namespace game {

namespace {

constexpr int HunterSkin = 6;  // shows the open mouth in its own mouth slot
constexpr int QueenSkin = 21;  // wears eyelashes
// The row of FaceTable whose mouth SetDefaultMouse does not put on, even if the row names one.
constexpr int NoOwnMouthRow = 9;

std::string Numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

// Finds the row by the name of the skin now on the skeleton, not by the record's number. Returns
// null without a skeleton, without a skin, or for a skin the table does not list. The pointer
// leads into FaceTable itself, so callers may compare it with a row's address.
const FaceRow* SpineControl::CurrentFace() const {
    const auto& skin = MySkeleton ? MySkeleton->GetSkin() : nullptr;
    if (!skin) return nullptr;
    for (const FaceRow& row : FaceTable) {
        if (row.SkinName == skin->Name()) return &row;
    }
    return nullptr;
}

void SpineControl::SetBiaoqing(const std::string& biaoqing) {
    if (!Rigged() || Eating || Sleeping) return;
    const Expression* expression = FindExpression(biaoqing);
    // A name that is not an expression leaves the face as it is.
    if (!expression) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(ExpressionIndex);
    SetParticleNull();
    EmptySlot("yanjiemao19");
    EmptySlot("yanjiemao23");
    // paopao leaves the character's own eyes in place. SetDefaultYanJing runs after the lashes
    // were emptied, so skin 21 gets yanjiemao19 back under this expression.
    const bool keepsEyes = biaoqing == "paopao";
    if (keepsEyes) {
        SetDefaultYanJing();
    } else {
        for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanjing", row.Eye));
    }
    for (const FaceRow& row : FaceTable) {
        // A row with mouth -1 has no mouth slot. All rows are emptied, not just the current one,
        // so the result does not depend on which skin is on.
        if (row.Mouth != -1) EmptySlot(Numbered("zui", row.Mouth));
    }
    if (keepsEyes) {
        SetDefaultYanJing();
    } else {
        for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanqiu", row.Eye));
        // An empty look name never matches a piece, so this empties the eye slot of a character
        // made in the editor.
        ShowCreatedEyes("");
    }
    ShowCreatedMouth(false);
    const ExpressionVariant& variant = VariantFor(*expression, SkinIndex());
    // A copy, so that adding the pieces common to all skins does not alter the variant in the
    // table.
    std::vector<FacePiece> pieces = variant.Pieces;
    pieces.insert(pieces.end(), expression->AllSkins.begin(), expression->AllSkins.end());
    ShowExpression(pieces, variant.Animation, expression->Timed);
    EmoteShowing = true;
}

void SpineControl::CancelBiaoqing() {
    if (!Rigged()) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(ExpressionIndex);
    SetParticleNull();
    SetDefaultYanJing();
    SetDefaultMouse();
    // The lashes return only where the skeleton has a piece of that name for the slot, so skins
    // without lashes stay without them.
    for (const char* lashes : {"yanjiemao19", "yanjiemao23"}) {
        if (MySkeleton->GetAttachment(lashes, lashes)) MySkeleton->SetAttachment(lashes, lashes);
    }
    EmoteShowing = false;
}

void SpineControl::SetParticleNull() {
    for (const std::string& slot : ExpressionSlots()) {
        // These four slots also serve the plain face and the eating mouth: CreateSlotControls puts
        // the plain mouth in zui1, and SetOpenMouse uses chidongxi. Emptying them here would strip
        // those pieces whenever an expression is cleared.
        if (slot == "yanqiu1" || slot == "biaoqing1" || slot == "zui1" || slot == "chidongxi")
            continue;
        EmptySlot(slot);
    }
    for (const std::string& slot : VariantSlots()) EmptySlot(slot);
}

void SpineControl::SetDefaultYanJing() {
    if (!MySkeleton) return;
    // Done before the sleep check, so the lashes also show over closed eyes.
    if (SkinIndex() == QueenSkin) SetSlotAttachment("yanjiemao19", "yanjiemao19");
    if (Sleeping) {
        BiYan();
        return;
    }
    if (const FaceRow* face = CurrentFace()) {
        SetSlotAttachment(Numbered("yanqiu", face->Eye), Numbered("yanqiu", face->Eye));
        SetSlotAttachment(Numbered("yanjing", face->Eye), Numbered("yanjing", face->Eye));
    }
    ShowCreatedEyes("yanjing");
}

// The closed lid goes into the same slot as the open eye: for eye number 5, slot yanjing5 receives
// biyan5. SetDefaultYanJing therefore opens the eyes by overwriting it, while the eyeballs have
// slots of their own and must be emptied.
void SpineControl::BiYan() {
    if (!MySkeleton) return;
    for (const FaceRow& row : FaceTable) EmptySlot(Numbered("yanqiu", row.Eye));
    if (const FaceRow* face = CurrentFace())
        SetSlotAttachment(Numbered("yanjing", face->Eye), Numbered("biyan", face->Eye));
    ShowCreatedEyes("biyan");
}

void SpineControl::SetOpenMouse() {
    if (!MySkeleton || EmoteShowing) return;
    for (const FaceRow& row : FaceTable) {
        if (row.Mouth != -1) EmptySlot(Numbered("zui", row.Mouth));
    }
    ShowCreatedMouth(false);
    if (SkinIndex() == HunterSkin) {
        SetSlotAttachment("zui21", "chidongxi");
    } else {
        SetSlotAttachment("chidongxi", "chidongxi");
    }
}

void SpineControl::SetDefaultMouse() {
    if (!Rigged() || Eating || EmoteShowing) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(FaceIndex);
    if (const FaceRow* face = CurrentFace()) {
        if (face != &FaceTable[NoOwnMouthRow] && face->Mouth != -1)
            SetSlotAttachment(Numbered("zui", face->Mouth), Numbered("zui", face->Mouth));
    }
    ShowCreatedMouth(true);
    EmptySlot("chidongxi");
}

void SpineControl::Sleep(const glm::vec3& fxPos, bool fx) {
    StartSleepSound(fx);
    // CancelBiaoqing comes before BiYan because it can put the open eyes back while Sleeping is
    // still false; closing them has to be the later step.
    CancelBiaoqing();
    Sleeping = true;
    BiYan();
    if (fx) SpawnSleepMarks(fxPos);
}

void SpineControl::OnClick() {
    EmoteControl* panel = EmoteControl::Instance();
    if (!panel) return;
    // A character waiting in the character track opens no panel.
    const game::MavuObject* object = MavuObject.Get();
    const FindControl* find = object ? object->GetMavuFunction<FindControl>() : nullptr;
    const BaseControl* seat = find ? find->CurrentAttachment.Get() : nullptr;
    const game::MavuObject* carrier = seat ? seat->MavuObject.Get() : nullptr;
    const bool inTrack = (object && IsTrackSlot(*object)) || (carrier && IsTrackSlot(*carrier));
    // Only opening is refused in the track; a panel that is already open can still be closed by a
    // click.
    if (!panel->Active && inTrack) return;
    panel->SetActive(!panel->Active, GamePosToScreenPos(GetWorld(), GetNode().WorldPosition()),
                     this);
}

}  // namespace game
