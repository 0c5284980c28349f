/*
 * Shows a dwarf on its skeleton: it picks face parts by the dwarf's number, puts on the outfit
 * skin and skin tint, and swaps face pieces for expressions, eating and sleep. StartLook has to
 * run first, because it makes the slot controls and fills in the part numbers that later calls put
 * back. One table of expressions serves to make the controls, to show the pieces and to empty
 * them. The flags Eating, Sleeping and EmoteShowing decide which face changes go ahead, while the
 * outfit number lives in the character record.
 */
#include "game/characters/spine_control_airen.h"

#include <algorithm>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/characters/character_sizes.h"
#include "game/interaction/base_control.h"
#include "game/interaction/selection_control.h"

namespace game {

namespace {

// The dwarf's expressions: each piece's slot has its attachment's name.
struct DwarfExpression {
    std::string_view Name;
    std::vector<std::string> Pieces;
    std::string_view Animation;  // the rig field naming the looped expression animation
};

// Both ends are included: prefix "bili" from 1 to 5 gives bili1 to bili5. A start above the end
// gives an empty list.
std::vector<std::string> Numbered(const char* prefix, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
    return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Built on the first call and then shared, so iterators into it stay valid. A piece added here
// gets its control in StartLook and is emptied by SetParticleNull with no further change.
const std::vector<DwarfExpression>& DwarfExpressions() {
    static const std::vector<DwarfExpression> table = {
        {"jinbi", Join({Numbered("jinbixingxing", 1, 6), {"jinbiyan", "jinbizui"}}), "JinBi"},
        {"shangxin", Join({Numbered("shangxin", 1, 8), {"shangxinzui", "shangxinyanjing"}}),
         "ShangXin"},
        {"daizhi", Join({Numbered("bili", 1, 5), {"muguangdaizhizui", "muguangdaizhiyanqiu"}}),
         "DaiZhi"},
        {"hongyaowan1",
         Join({{"hongyaowanyanjing"}, Numbered("hongyaowan", 1, 3), {"hongyaowanzui"}}),
         "HongYaoWan1"},
        {"hongyaowan2", Join({Numbered("hongyaowanhan", 1, 6), {"hongyaowan"}}), "HongYaoWan2"},
        {"biezui",
         Join({{"biezui"}, Numbered("biezuihan", 1, 5), {"biezuiyanlei", "biezuiyanjing"}}),
         "BieZui"},
        {"xuanyun", {"xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui"}, "XuanYun"},
        {"paopao", {"paopao", "paopaozui"}, "Paopao"},
    };
    return table;
}

const std::vector<std::string_view> TintedSlots = {"shenti",  "youshou", "zuoshou",
                                                   "youtui1", "zuotui1", "tou"};

}  // namespace

const RigBones& SpineControlAiRen::Bones() const {
    static const RigBones bones{leftLeg,
                                rightLeg,
                                "bone11",
                                "bone14",
                                {"bone9", "bone10", "bone11"},
                                {"bone12", "bone13", "bone14"}};
    return bones;
}

// Does nothing when the slot has no control, so the controls must be made before any number is
// set.
void SpineControlAiRen::SetPart(const char* slot, int number) {
    if (AttachmentControl* part = SlotControl(slot)) part->SetAttachment(number);
}

void SpineControlAiRen::StartLook() {
    CharacterData& look = Look();
    AiRenIndex = look.SkinIndex;
    MakeSlotControl("zuoshoutao1", "zuoshoutao");
    MakeSlotControl("youshoutao1", "youshoutao");
    for (const DwarfExpression& e : DwarfExpressions()) {
        for (const std::string& piece : e.Pieces) MakeSlotControl(piece);
    }
    MakeSlotControl("yanjing1", "yanjing");
    MakeSlotControl("zui13", "zui");
    MakeSlotControl("biaoqing10", "biaoqing");
    MakeSlotControl("biyan");
    MakeSlotControl("chidongxi");
    if (AiRenIndex < 0 || AiRenIndex >= int(AirenZuhe.size())) {
        engine::Log::Error("{}: dwarf number {} is not one of the seven; dwarf 0's face is used",
                           GetNode().Name, AiRenIndex);
    }
    const auto& row = AirenZuhe[size_t(std::clamp(AiRenIndex, 0, int(AirenZuhe.size()) - 1))];
    // The numbers are kept in fields so that the plain eyes and mouth can be put back later. Dwarf
    // 0, for example, gets eyes 10 and mouth -1, so its plain face has no mouth piece.
    YanjingIndex = row[0];
    BiaoqingIndex = row[1];
    ZuiIndex = row[2];
    ErduoIndex = row[3];
    ToufaIndex = row[4];
    MakeSlotControl("toufa10", "toufa").SetAttachment(ToufaIndex);
    MakeSlotControl("erduo1", "erduo").SetAttachment(ErduoIndex);
    SetPart("yanjing1", YanjingIndex);
    SetPart("zui13", ZuiIndex);
    SetPart("biaoqing10", BiaoqingIndex);
    SetSlotAttachment("tou", "tou");
    // Passing the outfit already in the record puts its skin on and leaves the record unchanged,
    // so the returned number is of no interest here.
    SwapSkin(look.ClothIndex);
    RestoreSkinColor();
    for (const char* slot : {"mianmo1", "huzi1", "huzi2", "huzi3", "huzi4", "toutao1"})
        EmptySlot(slot);
    if (look.ChangeSize) {
        if (SelectionControl* selection = Selection()) {
            selection->DefaultScale = glm::vec3(GrownDwarfScale);
            selection->ForceDefaultScale();
        }
    }
}

void SpineControlAiRen::UpdateLook() {
    FollowHand(LeftGloveBase, LeftHand);
    FollowHand(RightGloveBase, RightHand);
}

void SpineControlAiRen::SetBiaoqing(const std::string& biaoqing) {
    if (!Rigged() || Eating || Sleeping) return;
    const auto& table = DwarfExpressions();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const DwarfExpression& e) { return e.Name == biaoqing; });
    // A name that is not an expression leaves the face as it is.
    if (it == table.end()) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(ExpressionIndex);
    SetParticleNull();
    // The pieces of paopao are only paopao and paopaozui, so the dwarf's own eyes stay visible
    // under it. Sleeping is false at this point, which means the open eyes are shown.
    if (biaoqing == "paopao") {
        SetDefaultYanJing();
    } else {
        EmptySlot("yanjing1");
    }
    EmptySlot("zui13");
    std::vector<FacePiece> pieces;
    for (const std::string& piece : it->Pieces) pieces.push_back({piece, piece});
    // The shared expression list only supplies the Timed flag; a name found in the dwarf table but
    // not there counts as untimed.
    const Expression* shared = FindExpression(biaoqing);
    ShowExpression(pieces, it->Animation, shared && shared->Timed);
    EmoteShowing = true;
}

void SpineControlAiRen::CancelBiaoqing() {
    if (!Rigged()) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(ExpressionIndex);
    SetParticleNull();
    SetDefaultYanJing();
    SetDefaultMouse();
    EmoteShowing = false;
}

// Empties the pieces of every expression, so no caller needs to know which one is showing. The
// plain eye and mouth slots are not in the table and keep their pieces.
void SpineControlAiRen::SetParticleNull() {
    for (const DwarfExpression& e : DwarfExpressions()) {
        for (const std::string& piece : e.Pieces) EmptySlot(piece);
    }
}

// While an expression shows, its own mouth stays and the eating mouth is not put on.
void SpineControlAiRen::SetOpenMouse() {
    if (!MySkeleton || EmoteShowing) return;
    EmptySlot("zui13");
    SetSlotAttachment("chidongxi", "chidongxi");
}

void SpineControlAiRen::SetDefaultMouse() {
    if (!Rigged() || Eating || EmoteShowing) return;
    SkeletonAnimation->GetAnimationState()->ClearTrack(FaceIndex);
    SetPart("zui13", ZuiIndex);
    EmptySlot("chidongxi");
}

void SpineControlAiRen::SetDefaultYanJing() {
    if (!MySkeleton) return;
    // One closed-eye piece serves all dwarves. The open eyes need no emptying here because Sleep
    // has already done it.
    if (Sleeping) {
        SetSlotAttachment("biyan", "biyan12");
        return;
    }
    SetPart("yanjing1", YanjingIndex);
    EmptySlot("biyan");
}

void SpineControlAiRen::Sleep(const glm::vec3& fxPos, bool fx) {
    StartSleepSound(fx);
    // From here on SetBiaoqing refuses new expressions and SetDefaultYanJing shows closed eyes
    // instead of open ones.
    Sleeping = true;
    SetSlotAttachment("biyan", "biyan12");
    EmptySlot("yanjing1");
    if (fx) SpawnSleepMarks(fxPos);
}

void SpineControlAiRen::SetSkin(int index) {
    if (!MySkeleton) return;
    // The typed empty pointer selects the overload that takes a skin object, which removes the
    // current skin before the new one is looked up by name.
    MySkeleton->SetSkin(std::shared_ptr<const engine::Skin>());
    MySkeleton->SetSkin(std::to_string(index));
}

// The record is updated before the skin is put on, and also when there is no skeleton yet. With
// outfit 2 on, SwapSkin(5) stores 5 and returns 2.
int SpineControlAiRen::SwapSkin(int newIndex) {
    CharacterData& look = Look();
    const int old = look.ClothIndex;
    look.ClothIndex = newIndex;
    SetSkin(newIndex);
    HoldBodyBase();
    return old;
}

void SpineControlAiRen::SetSkinColor(const glm::vec4& color) {
    TintSlots(color, TintedSlots);
}

void SpineControlAiRen::RestoreSkinColor() {
    // A number outside the table takes the nearest end, so the lookup stays within the seven
    // colours; dwarf 2 gets 0xFFDACD.
    const int dwarf = std::clamp(Look().SkinIndex, 0, int(SkinColors.size()) - 1);
    SetSkinColor(HexToColor(SkinColors[size_t(dwarf)]));
}

void SpineControlAiRen::WearGlove(int index) {
    SetPart("zuoshoutao1", index);
    SetPart("youshoutao1", index);
}

void SpineControlAiRen::GloveOff() {
    SetPart("zuoshoutao1", -1);
    SetPart("youshoutao1", -1);
}

namespace {
// Initialising this constant performs the registration during static initialisation, so no other
// code has to call it. The shared rig fields are described first, then the two glove bases.
const bool registered =
    engine::RegisterComponent<SpineControlAiRen>("SpineControlAiRen", [](auto& type) {
        DescribeRigFields(type);
        type.Field("LeftGloveBase", &SpineControlAiRen::LeftGloveBase)
            .Field("RightGloveBase", &SpineControlAiRen::RightGloveBase);
    });
}  // namespace

}  // namespace game
