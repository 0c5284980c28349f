#include "game/props/food/potcover.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"

namespace game {

void Potcover::Start() {
    if (game::MavuObject* object = MavuObject.Get()) {
        m_Find = object->GetMavuFunction<FindControl>();
        m_Layer = object->GetMavuFunction<LayerControl>();
        m_Move = object->GetMavuFunction<MoveControl>();
    }
}

void Potcover::Update() {
    FindControl* find = m_Find.Get();
    BaseControl* pot = find ? find->CurrentAttachment.Get() : nullptr;
    const game::MavuObject* potObject = pot ? pot->MavuObject.Get() : nullptr;
    if (!potObject || potObject->GetNode().Name != content_names::Pot) return;
    if (LayerControl* layer = m_Layer.Get()) layer->ResetLayer(true);
    // The cover's foot goes on the rim (the pot's base node): the cover's node is its middle.
    const glm::vec3 place = pot->GetNode().WorldPosition() + GetNode().WorldPosition() -
                            find->GetNode().WorldPosition();
    GetNode().SetWorldPosition(place);
    if (MoveControl* move = m_Move.Get()) move->UpdateTargetPosition(place);
    // Held at its first-second timer, the pot's base never lets the cover settle elsewhere.
    for (auto& [onPot, record] : pot->Attachments) {
        if (onPot.Get() == find) record.Timer = 2;
    }
}

namespace {
const bool registered = engine::RegisterComponent<Potcover>("Potcover", [](auto&) {});
}  // namespace

}  // namespace game
