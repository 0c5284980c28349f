#include "game/characters/spine_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/interaction/base_control.h"
#include "game/interaction/touch_control.h"

namespace game {

const RigBones& SpineControl::Bones() const {
    static const RigBones bones{leftLeg,
                                rightLeg,
                                "bone8",
                                "bone12",
                                {"bone6", "bone7", "bone8"},
                                {"bone10", "bone11", "bone12"}};
    return bones;
}

void SpineControl::StartLook() {
    CreateSlotControls();
    ApplyLook();
    if (ClickOpensPanel) {
        if (auto* touch = GetNode().GetComponent<TouchControl>())
            touch->AddClick(*this, [this] { OnClick(); });
    }
}

void SpineControl::UpdateLook() {
    if (GetWorld().Service<engine::Input>().DebugKeyDown("L"))
        PlayAnimation(Animations::LeftHandDrop);
    const int skin = SkinIndex();
    if (skin < 16 || skin > 19) EmptySlot("jian1");
}

namespace {
const bool registered = engine::RegisterComponent<SpineControl>("SpineControl", [](auto& type) {
    DescribeRigFields(type);
    type.Field("ClickOpensPanel", &SpineControl::ClickOpensPanel);
});
}  // namespace

}  // namespace game
