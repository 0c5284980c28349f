#pragma once
// The game's save files as graphs of the binary save format, and back. Every mapping between
// our records (ObjectSaveData, CharacterData) and the generic graph lives here:
// - a room file and "/TrackProps": a generic list of object records;
// - "/CharacterTrack": a generic list of such lists, one per track page;
// - "/CharacterCreation": an array of looks, empty slots null.
// Records are written as classes "MavuObject+ObjectSaveData" and "CharacterData" of the game's
// library, members in declaration order. Reading finds records by their member names, never by
// class or library names, so files of any writer that keeps the members read alike. A record or
// look reached twice (one character on two pages) is one shared object on both sides.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"
#include "game/core/object_save_data.h"
#include "game/creation/character_data.h"

namespace game {

using RecordList = std::vector<std::shared_ptr<ObjectSaveData>>;
using TrackPages = std::vector<RecordList>;
using CreationSlots = std::vector<std::shared_ptr<CharacterData>>;

// A file's content: none when its root is of another kind (not a failure), an error when it
// is of this kind but damaged.
template <class T>
using LoadResult = engine::nrbf::Result<std::optional<T>>;

namespace save_format {
// The game's library as the library record names it (readers ignore it).
inline constexpr std::string_view Library =
    "taletown, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view RecordClass = "MavuObject+ObjectSaveData";
inline constexpr std::string_view LookClass = "CharacterData";
}  // namespace save_format

// What a decoded stream holds, told by its structure.
enum class SaveFileKind { RecordList, TrackPages, CreationSlots, Other };

// The kind of `graph`'s root. An empty list counts as a record list (it is also a track
// without pages, and reads as one).
SaveFileKind KindOf(const engine::nrbf::Graph& graph);
// "a list of object records", "a list of track pages", "an array of looks", "something else".
std::string_view Describe(SaveFileKind kind);

// The records of a root list of object records (null entries are left out).
LoadResult<RecordList> RecordListFrom(const engine::nrbf::Graph& graph);
// The pages of a root list of lists of object records.
LoadResult<TrackPages> TrackPagesFrom(const engine::nrbf::Graph& graph);
// The slots of a root array of looks.
LoadResult<CreationSlots> CreationSlotsFrom(const engine::nrbf::Graph& graph);
// What can be read of a damaged root array of looks: a slot that is not a readable look is
// empty, and counted in `unreadable`. None when the root is no array.
std::optional<CreationSlots> ReadableCreationSlots(const engine::nrbf::Graph& graph,
                                                   int& unreadable);

// Graphs to write; each list's `_items` is as long as the capacity a list reaches when its
// entries are added one by one, null after the entries.
engine::nrbf::Graph RecordListGraph(const RecordList& records);
engine::nrbf::Graph TrackGraph(const TrackPages& pages);
engine::nrbf::Graph CreationGraph(const CreationSlots& slots);

}  // namespace game
