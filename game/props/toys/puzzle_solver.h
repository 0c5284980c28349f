#pragma once
// The sliding puzzle: fifteen tiles in a 4 by 4 frame. A tapped tile next to the gap slides into
// it; once every tile stands in its own cell a star sweeps across, the locked things turn from
// grey to their colours and can be used, and what was hidden shows. The tiles start from the
// same muddle on every visit.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class PuzzleSolver : public engine::Component {
public:
    static constexpr int Size = 4;
    static constexpr int Gap = -1;
    static constexpr int SlideSound = 49;
    static constexpr float LockDelay = 3.0f;
    static constexpr float SweepSpeed = 15.0f;  // units per second
    static constexpr float SweepEnd = 184.0f;   // the star's x when the sweep ends
    static constexpr float FadeTime = 1.0f;
    static constexpr float Grey = 100.0f / 255.0f;
    using Grid = std::array<int, Size * Size>;  // row-major; Gap in the empty cell
    static constexpr Grid StartGrid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 12, 13, 11, Gap};

    static engine::Handle<PuzzleSolver> Instance;

    // --- authored ----------------------------------------------------------------------------
    glm::vec3 UpperLeftCorner{167.595f, 8.83f, 50};            // cell (0, 0)
    float offset = 0.695f;                                     // from one cell to the next
    std::vector<engine::Handle<engine::Node>> ControlObjects;  // locked until solved
    std::vector<engine::Handle<engine::Node>> Bases;           // hidden until solved
    engine::Handle<engine::ParticleEmitter> StarEffect;

    // --- run time ----------------------------------------------------------------------------
    Grid PuzzleStruct = StartGrid;
    bool Solved = false;

    // Sets Instance; 3 s later locks ControlObjects and hides Bases.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Tile `which` (its node `tran`) was tapped: it slides into the gap when it is next to it.
    void OnClick(int which, engine::Node& tran);
    // Every cell but the last holds its own number.
    static bool InOrder(const Grid& grid);
    // The gap's cell next to the cell `cell`, tested above, below, left, right; -1 when none.
    static int GapBeside(const Grid& grid, int cell);

private:
    void Lock();
    engine::Sequence EnableDoor();
};

}  // namespace game
