// Content names of the placement modules.
#include "engine/content/registry.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"

namespace game {
namespace {

// The registrations run as the initialiser of a namespace-scope constant, during static
// initialisation, so no other code has to call them.
const bool registered = [] {
    // The optional second argument exposes members as named fields. Modules registered without it
    // get only their type name here.
    engine::RegisterComponent<LayerControl>(
        "LayerControl", [](auto& type) { type.Field("DONTINIT", &LayerControl::DONTINIT); });
    engine::RegisterComponent<FindControl>("FindControl");
    engine::RegisterComponent<BaseControl>("BaseControl", [](auto& type) {
        type.Field("BaseID", &BaseControl::BaseID)
            .Field("BaseKey", &BaseControl::BaseKey)
            .Field("Cover", &BaseControl::Cover);
    });
    engine::RegisterComponent<SelectionControl>("SelectionControl");
    return engine::RegisterComponent<MoveControl>("MoveControl");
}();

}  // namespace
}  // namespace game
