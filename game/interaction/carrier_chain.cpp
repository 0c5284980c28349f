/*
 * Takes one step up the chain, from finder to base to the base's object; a gap anywhere gives an
 * empty link, never a half-filled one.
 */
#include "game/interaction/carrier_chain.h"

#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {

CarrierLink CarrierOf(const MavuObject& object) {
    const FindControl* find = object.GetMavuFunction<FindControl>();
    BaseControl* base = find ? find->CurrentAttachment.Get() : nullptr;
    MavuObject* carrier = base ? base->MavuObject.Get() : nullptr;
    return carrier ? CarrierLink{base, carrier} : CarrierLink{};
}

}  // namespace game
