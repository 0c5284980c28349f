#pragma once
// The orders the tray's pages are built in, each a strict weak ordering of character records,
// and where each splits the track into the pages a child can reach and those it cannot.
#include <cstdint>
#include <memory>
#include <set>

#include "game/core/object_save_data.h"

namespace game {

enum class TrackSort {
    Interaction = 0,  // the most recently picked up first, then by identity
    FemaleFirst = 1,  // only the girls and women can be reached, by identity
    MaleFirst = 2,    // only the human boys and men, by identity
    AiRenFirst = 3,   // only the dwarfs, by identity
    // Orders no button offers; they never split.
    SelfDress,        // the characters of a set of identities first, by identity
    RoundHeadFirst,   // the round-headed characters made in the editor first, by identity
    SquareHeadFirst,  // the square-headed ones first, by identity
};
// The orders the sort buttons offer: TrackSort 0 to this, exclusive.
inline constexpr int TrackSortCount = 4;

// Whether `x` goes before `y` in `order`; `selfDressed` holds the identities SelfDress puts
// first.
bool SortsBefore(TrackSort order, const ObjectSaveData& x, const ObjectSaveData& y,
                 const std::set<int32_t>& selfDressed = {});
// Whether `record` belongs to the part of the order that no page a child reaches shows.
bool BeyondSplit(TrackSort order, const ObjectSaveData& record);

}  // namespace game
