/*
 * Drives the editor's large character. Awake publishes the instance; Start binds a CharacterLook
 * to the skeleton, dresses it and then has the editor build its panels. The setters pass choices
 * on to that look and do nothing until it exists, while the getters then answer with starting
 * values.
 */
#include "game/creation/spine_ui.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui_skeleton_graphic.h"
#include "game/creation/character_creation.h"

namespace game {

engine::Handle<SpineUI> SpineUI::Instance;

void SpineUI::Awake() {
    Instance = this;
}

void SpineUI::OnDestroy() {
    // Leaves the handle alone if another instance has taken it over since.
    if (Instance.Get() == this) Instance.Reset();
}

void SpineUI::Start() {
    auto* graphic = GetNode().GetComponent<engine::UiSkeletonGraphic>();
    // The graphic may not have loaded yet when Start runs, and the skeleton is needed at once.
    if (graphic && !graphic->Ready()) graphic->Load();
    engine::Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton) {
        engine::Log::Error("{}: the editor's character has no skeleton to show", GetNode().Name);
        return;
    }
    look_ = std::make_unique<CharacterLook>(*skeleton);
    CharacterLook& look = *look_;
    look.yanjing.SetAttachment(1);
    look.bizi.SetAttachment(1);
    look.zui.SetAttachment(1);
    look.tou.SetAttachment(std::string("tou"));
    look.toufa.SetAttachment(1);
    // These pointers lead into *look_, so they are valid only as long as that object is kept.
    Pairs = {{"mianju", &look.mianju},   {"maozi", &look.maozi},     {"glasses", &look.glasses},
             {"kouzhao", &look.kouzhao}, {"yanjing", &look.yanjing}, {"bizi", &look.bizi},
             {"zui", &look.zui},         {"toufa", &look.toufa},     {"meimao", &look.meimao}};
    // Colour 0 agrees with the zero that both colour indexes start from.
    look.SetSkinColor(CharacterCreation::SkinColors[0]);
    look.SetHairColor(CharacterCreation::HairColors[0]);
    // The hair buttons read the head and the hair colour from here, so the panels come last.
    if (CharacterCreation* editor = CharacterCreation::Instance.Get()) editor->InitAllPanels();
}

void SpineUI::ChangeSkin(int index) {
    if (look_) look_->ChangeSkin(index);
}

void SpineUI::SetSkinColor(glm::vec4 color) {
    if (look_) look_->SetSkinColor(color);
}

void SpineUI::SetHairColor(glm::vec4 color) {
    if (look_) look_->SetHairColor(color);
}

glm::vec4 SpineUI::GetHairColor() const {
    return look_ ? look_->GetHairColor() : CharacterCreation::HairColors[0];
}

void SpineUI::SetHead(const std::string& head) {
    if (look_) look_->tou.SetAttachment(head);
    if (CharacterCreation* editor = CharacterCreation::Instance.Get()) editor->ResetHairElements();
}

std::string SpineUI::GetHead() const {
    if (!look_) return "tou";
    // Reads the head from the slot itself, so the answer is what is really worn; a missing slot or
    // an empty one gives an empty name.
    const engine::Slot* slot = look_->Skeleton().FindSlot("tou");
    const engine::RegionAttachment* attachment = slot ? slot->Attachment : nullptr;
    return attachment ? attachment->Name : "";
}

namespace {
const bool registered = engine::RegisterComponent<SpineUI>("SpineUI");
}  // namespace

}  // namespace game
