// The sliding puzzle's rules: which tile may slide, where to, and when the tiles stand in order.
#include <gtest/gtest.h>

#include "game/props/toys/puzzle_solver.h"

namespace game {
namespace {

using Grid = PuzzleSolver::Grid;

TEST(PuzzleRules, ATileSlidesOnlyIntoTheGapBesideIt) {
    const Grid& start = PuzzleSolver::StartGrid;
    const struct {
        const char* What;
        int Cell;
        int Gap;  // where it slides to; -1 it stays
    } cases[] = {
        {"tile 14 in the middle has only tiles around it", 10, -1},
        {"tile 11 left of the gap slides right", 14, 15},
        {"tile 7, two cells above the gap", 7, -1},
        {"tile 10 above the gap slides down", 11, 15},
        {"a corner far from the gap", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(PuzzleSolver::GapBeside(start, c.Cell), c.Gap);
    }
}

TEST(PuzzleRules, InOrderNeedsEveryTileButTheLastCellInItsOwnCell) {
    Grid solved{};
    for (int i = 0; i < 15; ++i) solved[size_t(i)] = i;
    solved[15] = PuzzleSolver::Gap;
    EXPECT_TRUE(PuzzleSolver::InOrder(solved));
    EXPECT_FALSE(PuzzleSolver::InOrder(PuzzleSolver::StartGrid));
    Grid swapped = solved;
    std::swap(swapped[13], swapped[14]);
    EXPECT_FALSE(PuzzleSolver::InOrder(swapped));
}

}  // namespace
}  // namespace game
