#pragma once
// Identities of characters: a character keeps its UNIQUE_ID for life, so a new one must differ
// from every identity already stored anywhere.
#include <cstdint>
#include <unordered_set>

#include "game/scenes/save_file_io.h"
#include "game/scenes/save_files.h"

namespace engine {
class Random;
}

namespace game {

// The UNIQUE_ID of every character in `slots`, on the track file and in the three room files
// (files that cannot be read add nothing).
std::unordered_set<int32_t> StoredUniqueIds(const CreationSlots& slots);

// A non-zero identity drawn from `random` that is not in `taken`.
int32_t FreshUniqueId(engine::Random& random, const std::unordered_set<int32_t>& taken);

// The track matches characters by identity, so characters without one (UNIQUE_ID 0, as the
// dwarfs' house once shipped its guests) would all be taken for one. Each character record of
// the room files and the track without one gets a fresh identity (in no store and not in
// `slots`), and each file changed is written back; files that cannot be read are left alone.
// Returns how many records were given one.
int RepairUniqueIds(engine::Random& random, const CreationSlots& slots);

}  // namespace game
