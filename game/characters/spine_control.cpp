/*
 * Gives the shared character rig its human parts: the bone names, the lookup of the extra
 * expression animations, and the look steps at start and on each update. Names that the human
 * table does not hold are passed on to the base class, so shared expressions need no entry here.
 * The registration at the end exposes the same fields to content.
 */
#include "game/characters/spine_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_look.h"
#include "game/interaction/base_control.h"
#include "game/interaction/touch_control.h"

namespace game {

// Constructor and destructor are defined here because the header only declares CharacterLook, and
// the unique_ptr member needs the full type to delete it.
SpineControl::SpineControl() = default;
SpineControl::~SpineControl() = default;

const RigBones& SpineControl::Bones() const {
    // Built on the first call and shared by all humans, so the returned reference stays valid.
    static const RigBones bones{leftLeg,
                                rightLeg,
                                "bone8",
                                "bone12",
                                {"bone6", "bone7", "bone8"},
                                {"bone10", "bone11", "bone12"}};
    return bones;
}

const std::string* SpineControl::ExpressionAnimation(std::string_view asset) const {
    using Field = std::string SpineControl::*;
    // Maps a field's name to the member itself, so the lookup yields this character's authored
    // value, which may differ from the name. A new animation needs a member, a row here and a
    // Field line in the registration below.
    static constexpr std::pair<std::string_view, Field> fields[] = {
        {"BieZuiLieRen", &SpineControl::BieZuiLieRen},
        {"XuanYunLieRen", &SpineControl::XuanYunLieRen},
        {"ShangXinLieRen", &SpineControl::ShangXinLieRen},
        {"PaoPaoLieRen", &SpineControl::PaoPaoLieRen},
        {"HongYaoWanLieRen", &SpineControl::HongYaoWanLieRen},
        {"HongYaoWan2LieRen", &SpineControl::HongYaoWan2LieRen},
        {"BieZuiShiWei", &SpineControl::BieZuiShiWei},
        {"XuanYunShiWei", &SpineControl::XuanYunShiWei},
        {"ShangXinShiWei", &SpineControl::ShangXinShiWei},
        {"HongYaoWanShiWei", &SpineControl::HongYaoWanShiWei},
        {"HongYaoWan2ShiWei", &SpineControl::HongYaoWan2ShiWei},
    };
    if (const std::string* field = NamedField(*this, fields, asset)) return field;
    return CharacterRigModule::ExpressionAnimation(asset);
}

void SpineControl::StartLook() {
    CreateSlotControls();
    ApplyLook();
    // The flag is read only here, so changing it after start neither adds nor removes the tap. A
    // character without a TouchControl gets no click handler.
    if (ClickOpensPanel) {
        if (TouchControl* touch =
                MavuObject ? MavuObject->GetMavuFunction<TouchControl>() : nullptr)
            touch->AddClick(*this, [this] { OnClick(); });
    }
}

void SpineControl::UpdateLook() {
    if (GetWorld().Service<engine::Input>().DebugKeyDown("L"))
        PlayAnimation(Animations::LeftHandDrop);
    const int skin = SkinIndex();
    // Skins 16 to 19 keep the slot; 15, 20 or a negative index has it emptied. Doing this on every
    // update also clears a piece that something else has put back since.
    if (skin < 16 || skin > 19) EmptySlot("jian1");
}

namespace {
const bool registered = engine::RegisterComponent<SpineControl>("SpineControl", [](auto& type) {
    // Adds the fields shared by the rigs first; the lines after it are those a human has on top.
    DescribeRigFields(type);
    type.Field("ClickOpensPanel", &SpineControl::ClickOpensPanel)
        .Field("BieZuiLieRen", &SpineControl::BieZuiLieRen)
        .Field("XuanYunLieRen", &SpineControl::XuanYunLieRen)
        .Field("ShangXinLieRen", &SpineControl::ShangXinLieRen)
        .Field("PaoPaoLieRen", &SpineControl::PaoPaoLieRen)
        .Field("HongYaoWanLieRen", &SpineControl::HongYaoWanLieRen)
        .Field("HongYaoWan2LieRen", &SpineControl::HongYaoWan2LieRen)
        .Field("BieZuiShiWei", &SpineControl::BieZuiShiWei)
        .Field("XuanYunShiWei", &SpineControl::XuanYunShiWei)
        .Field("ShangXinShiWei", &SpineControl::ShangXinShiWei)
        .Field("HongYaoWanShiWei", &SpineControl::HongYaoWanShiWei)
        .Field("HongYaoWan2ShiWei", &SpineControl::HongYaoWan2ShiWei);
});
}  // namespace

}  // namespace game
