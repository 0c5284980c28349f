#pragma once
// The "save" commands of the authoring tool: looking into save files and checking them.
#include <optional>
#include <string>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"
#include "game/scenes/save_files.h"

#include <nlohmann/json.hpp>

namespace author {

// A save file read as the game reads it.
struct TypedSave {
    game::SaveFileKind Kind = game::SaveFileKind::Other;
    nlohmann::ordered_json Json;  // {"records": [...]}, {"pages": [[...]]} or {"slots": [...]}
    std::string Summary;          // "a list of 3 object records"
};

// The kind the game expects in a file of this name ("longscene": a record list), if any.
std::optional<game::SaveFileKind> ExpectedKind(const std::string& path);

// The typed content of `graph`: of kind `expected` when given, else of whichever of the game's
// kinds it holds; an error when it holds none or is damaged.
engine::nrbf::Result<TypedSave> ReadTyped(const engine::nrbf::Graph& graph,
                                          std::optional<game::SaveFileKind> expected);

// `save dump FILE`: prints the file as JSON; 0, or 1 when it cannot be read or decoded.
int DumpSaveFile(const std::string& path);
// `save check FILE`: 0 with a one-line summary, or 1 with the reason.
int CheckSaveFile(const std::string& path);

}  // namespace author
