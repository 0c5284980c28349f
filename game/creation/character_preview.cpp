/*
 * Draws a record through a CharacterLook created on first use, because SetUp refuses an inactive
 * node or one without a skeleton. UpdateCharacter parks the record until then, and OnEnable draws
 * it once SetUp succeeds.
 */
#include "game/creation/character_preview.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/ui/ui_skeleton_graphic.h"

namespace game {

void CharacterPreview::OnEnable() {
    if (SetUp() && pending_) {
        look_->Show(*pending_);
        pending_.reset();
    }
}

bool CharacterPreview::SetUp() {
    if (look_) return true;
    if (!GetNode().ActiveInHierarchy()) return false;
    auto* graphic = GetNode().GetComponent<engine::UiSkeletonGraphic>();
    if (graphic && !graphic->Ready()) graphic->Load();
    if (!graphic || !graphic->GetSkeleton()) return false;
    look_ = std::make_unique<CharacterLook>(*graphic->GetSkeleton());
    return true;
}

void CharacterPreview::UpdateCharacter(const CharacterData& data) {
    if (SetUp()) {
        look_->Show(data);
        pending_.reset();
    } else {
        // A later record replaces one still waiting, so only the newest is drawn.
        pending_ = data;
    }
}

// Unlike a full record, a skin or colour given before SetUp succeeds is dropped.
void CharacterPreview::ChangeSkin(int index) {
    if (SetUp()) look_->ChangeSkin(index);
}

void CharacterPreview::SetSkinColor(glm::vec4 color) {
    if (SetUp()) look_->SetSkinColor(color);
}

void CharacterPreview::SetHairColor(glm::vec4 color) {
    if (SetUp()) look_->SetHairColor(color);
}

namespace {
const bool registered = engine::RegisterComponent<CharacterPreview>("CharacterPreview");
}  // namespace

}  // namespace game
