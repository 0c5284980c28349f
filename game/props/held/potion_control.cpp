/*
 * Applies a potion's effects to the character whose mouth it is poured into. The base PouringProp
 * finds the mouth and runs the tilt, calling OnPourStart as the tipping begins and OnFullTilt once
 * the pour angle is reached. That second call leads to ApplyEffects, which works on the drinker's
 * rig modules, its selection scale and its saved look.
 */
#include "game/props/held/potion_control.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/characters/character_sizes.h"
#include "game/characters/eat_control.h"
#include "game/characters/spine_control.h"
#include "game/characters/spine_control_airen.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/sound_effects.h"

namespace game {

// Called from FindMouth on each frame that finds a mouth with an EatControl, so it can repeat for
// the same mouth.
void PotionControl::MarkPending(EatControl& mouth) {
    mouth.PendingPotion = this;
}

void PotionControl::OnPourStart() {
    PlayEffect(PourSound, true, GetNode().WorldPosition());
}

void PotionControl::OnFullTilt() {
    // The mouth is searched for again every frame while the prop is held and cleared on release,
    // so it may be gone, or be another one, by the time the tilt is full.
    if (BaseControl* mouth = Mouth.Get()) ApplyEffects(*mouth);
}

void PotionControl::ApplyEffects(BaseControl& mouth) {
    game::MavuObject* drinker = mouth.MavuObject.Get();
    if (!drinker) return;
    game::SpineControl* human = drinker->GetMavuFunction<game::SpineControl>();
    game::SpineControlAiRen* dwarf = drinker->GetMavuFunction<game::SpineControlAiRen>();
    std::vector<CharacterRigModule*> rigs;
    if (human) rigs.push_back(human);
    if (dwarf) rigs.push_back(dwarf);
    // A mouth with no character behind it (the cat's) changes nobody: the potion stays whole.
    if (rigs.empty()) return;
    SelectionControl* selection = drinker->GetMavuFunction<SelectionControl>();
    // Stays null for a drinker without saved character data; the size then changes without being
    // recorded.
    CharacterData* look = drinker->MavuSave ? drinker->MavuSave->My_CharacterData.get() : nullptr;

    for (CharacterRigModule* rig : rigs) {
        // Restoring comes second, so it has the last word when both flags are set.
        if (ChangeSkinColor) rig->SetSkinColor(TargetSkinColor);
        if (RestoreSkinColor) rig->RestoreSkinColor();
    }
    // Sets one uniform scale as the new default and applies it at once. ChangeSize records whether
    // the body differs from normal size.
    auto resize = [&](float scale, bool changed) {
        if (selection) {
            selection->DefaultScale = glm::vec3(scale);
            selection->ForceDefaultScale();
        }
        if (look) look->ChangeSize = changed;
    };
    // A drinker with both modules is treated as human. With both size flags set, the body ends at
    // NormalCharacterScale and ChangeSize at false.
    if (ChangeBodyZie) resize(human ? ShrunkHumanScale : GrownDwarfScale, true);
    if (RestoreBodySize) resize(NormalCharacterScale, false);

    // Faces are set in this order, so when several flags are on, the last of them is the final
    // call each rig gets.
    const std::pair<bool, const char*> faces[] = {{BiaoQingJinbi, "jinbi"},
                                                  {BiaoQingShangxin, "shangxin"},
                                                  {BiaoQingHongyaowan1, "hongyaowan1"},
                                                  {BiaoQingHongyaowan2, "hongyaowan2"},
                                                  {BiaoQingBiezui, "biezui"}};
    for (const auto& [shown, name] : faces) {
        if (!shown) continue;
        for (CharacterRigModule* rig : rigs) rig->SetBiaoqing(name);
    }
    // Destroyed at the end of the frame, after the faces that follow it have been set.
    if (BiaoQingShangxin) {
        // Takes the whole prop's node when there is a MavuObject, as this component may sit on a
        // node below it.
        engine::Node* self = MavuObject ? &MavuObject->GetNode() : &GetNode();
        GetWorld().Destroy(self);
    }
}

namespace {
// PositionOverride and PouringSprite come from PouringProp, whose selection loop and pouring look
// use them.
const bool registered = engine::RegisterComponent<PotionControl>("PotionControl", [](auto& type) {
    type.Field("PositionOverride", &PotionControl::PositionOverride)
        .Field("PouringSprite", &PotionControl::PouringSprite)
        .Field("ChangeSkinColor", &PotionControl::ChangeSkinColor)
        .Field("TargetSkinColor", &PotionControl::TargetSkinColor)
        .Field("RestoreSkinColor", &PotionControl::RestoreSkinColor)
        .Field("ChangeBodyZie", &PotionControl::ChangeBodyZie)
        .Field("RestoreBodySize", &PotionControl::RestoreBodySize)
        .Field("BiaoQingJinbi", &PotionControl::BiaoQingJinbi)
        .Field("BiaoQingShangxin", &PotionControl::BiaoQingShangxin)
        .Field("BiaoQingHongyaowan1", &PotionControl::BiaoQingHongyaowan1)
        .Field("BiaoQingHongyaowan2", &PotionControl::BiaoQingHongyaowan2)
        .Field("BiaoQingBiezui", &PotionControl::BiaoQingBiezui);
});
}  // namespace

}  // namespace game
