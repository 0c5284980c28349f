#pragma once
// The orders the tray's pages are built in, each a strict weak ordering of character records,
// and where each splits the track into the pages a child can reach and those it cannot.
#include <memory>

#include "game/core/object_save_data.h"

namespace game {

enum class TrackSort {
    Interaction = 0,  // the most recently picked up first, then by identity
    FemaleFirst = 1,  // only the girls and women can be reached, by identity
    MaleFirst = 2,    // only the human boys and men, by identity
    AiRenFirst = 3,   // only the dwarfs, by identity
};
inline constexpr int TrackSortCount = 4;

// Whether `x` goes before `y` in `order`.
bool SortsBefore(TrackSort order, const ObjectSaveData& x, const ObjectSaveData& y);
// Whether `record` belongs to the part of the order that no page a child reaches shows.
bool BeyondSplit(TrackSort order, const ObjectSaveData& record);

}  // namespace game
