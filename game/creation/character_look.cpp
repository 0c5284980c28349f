/*
 * Draws a character record on a UI skeleton. The constructor binds one control per feature to its
 * slot; Show then sends each item number to its control, turns palette indexes into slot colours,
 * picks the outfit skin and resolves the head. The single setters change one aspect of the same
 * skeleton, which itself holds the current look; no copy of the record is kept.
 */
#include "game/creation/character_look.h"

#include <array>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_data.h"

namespace game {
namespace {

constexpr std::array<const char*, 18> HiddenSlots = {
    "1han",  "7han",  "6han", "5han", "4han", "3han",      "2han",    "4xing",  "3xing",
    "2xing", "1xing", "xin3", "xin2", "xin1", "biaoqing1", "bianse1", "texiao", "zui1"};
constexpr std::array<const char*, 6> SkinSlots = {
    CharacterLook::HeadSlot, "shenti", "youshou", "zuoshou", "youtui", "zuotui"};
constexpr std::array<const char*, 2> HairSlots = {"toufahoumian", "toufa1"};

void Tint(engine::Skeleton& skeleton, const auto& slots, glm::vec4 color) {
    for (const char* name : slots) {
        if (engine::Slot* slot = skeleton.FindSlot(name)) slot->Color = color;
    }
}

// Shows `name` in `slot` when `shown`, else empties it.
void Toggle(engine::Skeleton& skeleton, const char* slot, bool shown) {
    if (!skeleton.FindSlot(slot)) return;
    skeleton.SetAttachment(slot, shown ? slot : "");
}

}  // namespace

// The controls receive the address of the parameter, not skeleton_: members are initialised in
// declaration order and skeleton_ is declared last, so it is not yet set at that point.
CharacterLook::CharacterLook(engine::Skeleton& skeleton)
    : mianju("mianju1", &skeleton, "mianju"),
      maozi("maozi1", &skeleton, "maozi"),
      glasses("glasses1", &skeleton, "glasses"),
      kouzhao("kouzhao1", &skeleton, "kouzhao"),
      yanjing("yanjing", &skeleton, "yanjing"),
      bizi("bizi", &skeleton, "bizi"),
      zui("zui2", &skeleton, "zui"),
      meimao("meimao", &skeleton, "meimao"),
      tou(HeadSlot, &skeleton),
      toufa("toufa1", &skeleton, "toufa"),
      toufahoumian("toufahoumian", &skeleton, "toufahoumian"),
      skeleton_(&skeleton) {
    for (const char* slot : HiddenSlots) {
        if (skeleton.FindSlot(slot)) skeleton.SetAttachment(slot, "");
    }
}

void CharacterLook::Show(const CharacterData& data) {
    mianju.SetAttachment(data.ID_mianju);
    maozi.SetAttachment(data.ID_maozi);
    glasses.SetAttachment(data.ID_glasses);
    kouzhao.SetAttachment(data.ID_kouzhao);
    yanjing.SetAttachment(data.ID_yanjing);
    bizi.SetAttachment(data.ID_bizi);
    zui.SetAttachment(data.ID_zui);
    toufa.SetAttachment(data.ID_toufa);
    toufahoumian.SetAttachment(data.ID_toufahoumian);
    meimao.SetAttachment(data.ID_meimao);
    SetSkinColor(CharacterCreation::SkinColor(data.ID_skinColor));
    SetHairColor(CharacterCreation::HairColor(data.ID_hairColor));
    ChangeSkin(data.ID_skin);
    const std::string head = data.ID_tou.value_or("");
    // An empty or absent name passes as known and is handed on as empty; a name the slot has no
    // attachment for is logged and replaced by "tou".
    const bool known = head.empty() || skeleton_->GetAttachment(HeadSlot, head);
    if (!known)
        engine::Log::Warning("character {}: no head \"{}\"; the square head shows", data.UNIQUE_ID,
                             head);
    tou.SetAttachment(known ? head : std::string(SquareHead));
    ShowHairExtras(data.ID_toufa);
}

void CharacterLook::ChangeSkin(int index) {
    skeleton_->SetSkin("fushi" + std::to_string(index));
}

void CharacterLook::SetSkinColor(glm::vec4 color) {
    Tint(*skeleton_, SkinSlots, color);
}

void CharacterLook::SetHairColor(glm::vec4 color) {
    Tint(*skeleton_, HairSlots, color);
}

// SetHairColor tints both hair slots alike, so "toufa1" can answer for the pair; without that slot
// the result is white.
glm::vec4 CharacterLook::GetHairColor() const {
    const engine::Slot* slot = skeleton_->FindSlot("toufa1");
    return slot ? slot->Color : glm::vec4(1);
}

// Both extras are set on each call, so going from hair 40 to 24 clears "maozi40" as well as
// showing "hudeijie".
void CharacterLook::ShowHairExtras(int hair) {
    Toggle(*skeleton_, "maozi40", hair == 40);
    Toggle(*skeleton_, "hudeijie", hair == 24);
}

}  // namespace game
