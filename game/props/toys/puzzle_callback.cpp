/*
 * Passes a tap on this tile to the current puzzle solver, with its number and its node, which the
 * solver moves if the tile can slide.
 */
#include "game/props/toys/puzzle_callback.h"

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/mavu_object.h"
#include "game/interaction/touch_control.h"
#include "game/props/toys/puzzle_solver.h"

namespace game {

void PuzzleCallback::Start() {
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { Callback(); });
}

// The solver is looked up at each tap, so a tap does nothing while there is none.
void PuzzleCallback::Callback() {
    if (PuzzleSolver* solver = PuzzleSolver::Instance.Get()) solver->OnClick(Index, GetNode());
}

namespace {
const bool registered = engine::RegisterComponent<PuzzleCallback>(
    "PuzzleCallback", [](auto& type) { type.Field("Index", &PuzzleCallback::Index); });
}  // namespace

}  // namespace game
