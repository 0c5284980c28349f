/*
 * Keeps the sliding puzzle as a grid of tile numbers, with the tile nodes moved to match. A tap
 * comes in through OnClick, which swaps the tile with a neighbouring gap and checks the order.
 * Until the puzzle is solved, Lock keeps a set of objects grey and untouchable and their bases
 * off; the solving move starts EnableDoor, which undoes this after a star sweep and a fade. Solved
 * links the two: it stops a late Lock and lets the reward start only once.
 */
#include "game/props/toys/puzzle_solver.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/sound_effects.h"

namespace game {
namespace {

// Covers all the colliders on the node itself, as it may carry several; those of its children are
// left alone.
void SetColliders(engine::Node& node, bool enabled) {
    std::vector<engine::Collider2D*> colliders;
    node.GetComponents(colliders);
    for (engine::Collider2D* collider : colliders) collider->SetEnabled(enabled);
}

void SetColour(engine::Node& node, const glm::vec4& colour) {
    if (auto* sprite = node.GetComponent<engine::SpriteRenderer>()) sprite->Color = colour;
}

}  // namespace

engine::Handle<PuzzleSolver> PuzzleSolver::Instance;

void PuzzleSolver::Awake() {
    Instance = this;
    Invoke("Lock", LockDelay, [this] { Lock(); });
}

void PuzzleSolver::Start() {
    // Only the numbers are set here. No tile is moved, so the tiles must already lie as StartGrid
    // has them.
    PuzzleStruct = StartGrid;
}

void PuzzleSolver::OnDestroy() {
    // Clears the shared handle only if it still points here, so a solver that has since taken over
    // keeps its place.
    if (Instance.Get() == this) Instance.Reset();
}

void PuzzleSolver::Lock() {
    // Lock runs after a delay, and a puzzle solved by then must not be shut again.
    if (Solved) return;
    for (const auto& base : Bases) {
        if (base) base->SetActive(false);
    }
    for (const auto& object : ControlObjects) {
        if (!object) continue;
        SetColliders(*object, false);
        SetColour(*object, {Grey, Grey, Grey, 1});
    }
}

// The last cell needs no check: with each number in the grid once and the others in place, only
// the gap is left for it.
bool PuzzleSolver::InOrder(const Grid& grid) {
    for (int cell = 0; cell < Size * Size - 1; ++cell) {
        if (grid[size_t(cell)] != cell) return false;
    }
    return true;
}

int PuzzleSolver::GapBeside(const Grid& grid, int cell) {
    const int row = cell / Size, column = cell % Size;
    // Edges give -1, so a tile at the end of a row can't slide into the next one. For a Size of 3,
    // cell 5 is row 1, column 2: above is 2, below 8, left 4, and right -1.
    const int beside[] = {row > 0 ? cell - Size : -1, row < Size - 1 ? cell + Size : -1,
                          column > 0 ? cell - 1 : -1, column < Size - 1 ? cell + 1 : -1};
    for (int next : beside) {
        if (next >= 0 && grid[size_t(next)] == Gap) return next;
    }
    return -1;
}

void PuzzleSolver::OnClick(int which, engine::Node& tran) {
    const auto found = std::find(PuzzleStruct.begin(), PuzzleStruct.end(), which);
    if (found == PuzzleStruct.end() || which == Gap) return;
    const int cell = int(found - PuzzleStruct.begin());
    const int gap = GapBeside(PuzzleStruct, cell);
    // A tile with no gap beside it stays put, without a sound.
    if (gap < 0) return;
    PlayEffect(SlideSound, true, GetNode().WorldPosition());
    PuzzleStruct[size_t(cell)] = Gap;
    PuzzleStruct[size_t(gap)] = which;
    // The place is worked out from the gap's cell, not added to the tile's old place, so no error
    // builds up. Rows go downwards: for a Size of 3 and an offset of 2, cell 5 lies 4 right of the
    // corner and 2 below it.
    tran.SetWorldPosition(UpperLeftCorner +
                          glm::vec3(float(gap % Size) * offset, -float(gap / Size) * offset, 0));
    if (!Solved && InOrder(PuzzleStruct)) {
        Solved = true;
        StartSequence("EnableDoor", EnableDoor());
    }
}

engine::Sequence PuzzleSolver::EnableDoor() {
    engine::Handle<engine::ParticleEmitter> star = StarEffect;
    if (star) {
        star->GetNode().SetActive(true);
        star->Play();
        // The star is tested again after each frame, as it may be gone by then. The fade below
        // waits for the sweep to end, or starts at once if there is no star.
        while (star && star->GetNode().WorldPosition().x < SweepEnd) {
            const glm::vec3 p = star->GetNode().WorldPosition();
            star->GetNode().SetWorldPosition(
                p + glm::vec3(SweepSpeed * GetWorld().Time().DeltaTime, 0, 0));
            co_await engine::NextFrame();
        }
        if (star) star->Lifetime = 0.4f;
    }
    const glm::vec4 grey(Grey, Grey, Grey, 1), white(1);
    for (float t = 0; t < FadeTime; t += GetWorld().Time().DeltaTime) {
        for (const auto& object : ControlObjects) {
            // Mixes by the share of time gone: at half of FadeTime each channel is midway between
            // Grey and 1, while alpha stays 1.
            if (object) SetColour(*object, grey + (white - grey) * (t / FadeTime));
        }
        co_await engine::NextFrame();
    }
    if (star) star->Stop();
    for (const auto& object : ControlObjects) {
        if (!object) continue;
        // The loop ends without drawing the last step, so full white is set here. The colliders
        // come back only now, so nothing can be touched during the fade.
        SetColour(*object, white);
        SetColliders(*object, true);
    }
    for (const auto& base : Bases) {
        // The base named "open" is left inactive, as Lock put it.
        if (base && base->Name != "open") base->SetActive(true);
    }
}

namespace {
const bool registered = engine::RegisterComponent<PuzzleSolver>("PuzzleSolver", [](auto& type) {
    type.Field("UpperLeftCorner", &PuzzleSolver::UpperLeftCorner)
        .Field("offset", &PuzzleSolver::offset)
        .Field("ControlObjects", &PuzzleSolver::ControlObjects)
        .Field("Bases", &PuzzleSolver::Bases)
        .Field("StarEffect", &PuzzleSolver::StarEffect);
});
}  // namespace

}  // namespace game
