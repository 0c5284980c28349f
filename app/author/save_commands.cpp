/*
 * Decodes a save file into an object graph, tries to read that graph as one of the game's three
 * typed forms, and prints the result as JSON or as a one-line verdict. Both commands follow the
 * same path: ReadGraph, then ExpectedKind on the file name, then ReadTyped, which asks AsKind
 * about each candidate form. They differ when the graph decodes but the typed reading fails: the
 * dump notes the problem inside its JSON and still returns 0, while the check returns 1.
 */
#include "app/author/save_commands.h"

#include <cstdio>
#include <filesystem>

#include "app/author/save_json.h"
#include "engine/nrbf/json_dump.h"
#include "engine/nrbf/reader.h"
#include "game/scenes/save_file_io.h"
#include "game/scenes/save_manager.h"

namespace author {
namespace {

using engine::nrbf::Error;
using engine::nrbf::Graph;
using engine::nrbf::Result;
using game::SaveFileKind;
using game::SaveManager;

// Keeps three outcomes apart: an error when reading failed, nullopt when the graph is not of this
// kind, and otherwise the converted content. ReadTyped depends on the difference, since nullopt
// lets it try the next kind while an error ends the search. The converter fills only Json and
// Summary; Kind is set here.
template <class T, class Convert>
std::optional<Result<TypedSave>> Typed(game::LoadResult<T> read, SaveFileKind kind,
                                       Convert convert) {
    if (!read) return Result<TypedSave>(read.Err());
    if (!*read) return std::nullopt;
    TypedSave typed;
    typed.Kind = kind;
    // The first star opens the result and the second the value inside it; the two tests above make
    // both valid.
    convert(**read, typed);
    return Result<TypedSave>(std::move(typed));
}

// The file's typed content as one kind: none when it is not of that kind.
std::optional<Result<TypedSave>> AsKind(const Graph& graph, SaveFileKind kind) {
    // There is no default branch, so Other, and a kind without a case here, ends in the nullopt
    // after the switch.
    switch (kind) {
        case SaveFileKind::RecordList:
            return Typed(game::RecordListFrom(graph), kind,
                         [](const game::RecordList& records, TypedSave& out) {
                             out.Json["records"] = RecordsJson(records);
                             out.Summary =
                                 "a list of " + std::to_string(records.size()) + " object records";
                         });
        case SaveFileKind::TrackPages:
            return Typed(game::TrackPagesFrom(graph), kind,
                         [](const game::TrackPages& pages, TypedSave& out) {
                             size_t count = 0;
                             // Created up front so that a track without pages shows as [] and the
                             // key is still there.
                             out.Json["pages"] = nlohmann::ordered_json::array();
                             for (const auto& page : pages) {
                                 out.Json["pages"].push_back(RecordsJson(page));
                                 count += page.size();
                             }
                             out.Summary = "a track of " + std::to_string(pages.size()) +
                                           " pages, " + std::to_string(count) + " records";
                         });
        case SaveFileKind::CreationSlots:
            return Typed(game::CreationSlotsFrom(graph), kind,
                         [](const game::CreationSlots& slots, TypedSave& out) {
                             size_t filled = 0;
                             out.Json["slots"] = nlohmann::ordered_json::array();
                             for (const auto& slot : slots) {
                                 // An empty slot is written as null and not skipped, so a position
                                 // in the array remains the slot's index: a look, an empty slot
                                 // and a look give three elements with 2 filled. The explicit JSON
                                 // null gives both branches of the conditional one type.
                                 out.Json["slots"].push_back(
                                     slot ? LookJson(*slot) : nlohmann::ordered_json(nullptr));
                                 filled += slot ? 1 : 0;
                             }
                             out.Summary = "an array of " + std::to_string(slots.size()) +
                                           " character slots, " + std::to_string(filled) +
                                           " filled";
                         });
        case SaveFileKind::Other:
            break;
    }
    return std::nullopt;
}

// Reads and decodes a file; the error names it.
Result<Graph> ReadGraph(const std::string& path) {
    Result<std::vector<uint8_t>> bytes = game::ReadFileBytes(path);
    // Passed on as it is, whereas a decoding error gets the path put in front, because the decoder
    // is handed only bytes. The commands print either message without adding the path.
    if (!bytes) return bytes.Err();
    Result<Graph> graph = engine::nrbf::Read(*bytes);
    if (!graph) return Error{path + ": " + graph.Err().Text(), std::nullopt};
    return graph;
}

}  // namespace

std::optional<SaveFileKind> ExpectedKind(const std::string& path) {
    // Only the last part of the path counts, so a copy in another folder is still recognised. The
    // whole name must match: "longscene.bak" has no expected kind.
    const std::string base = std::filesystem::path(path).filename().string();
    // The SaveManager names begin with a slash, which substr(1) drops before comparing. It would
    // throw on an empty name, so those constants must not be empty.
    auto named = [&](std::string_view file) { return file.substr(1) == base; };  // no '/'
    if (named(SaveManager::CharacterTrack)) return SaveFileKind::TrackPages;
    if (named(SaveManager::CharacterCreation)) return SaveFileKind::CreationSlots;
    if (named(SaveManager::TrackProps)) return SaveFileKind::RecordList;
    for (std::string_view room : SaveManager::RoomFiles)
        if (named(room)) return SaveFileKind::RecordList;
    return std::nullopt;
}

Result<TypedSave> ReadTyped(const Graph& graph, std::optional<SaveFileKind> expected) {
    std::vector<SaveFileKind> kinds = {SaveFileKind::RecordList, SaveFileKind::TrackPages,
                                       SaveFileKind::CreationSlots};
    // A known name narrows the search to one kind, so a sound file of another kind under that name
    // is refused.
    if (expected) kinds = {*expected};
    for (SaveFileKind kind : kinds) {
        // This also returns an error: a graph that is recognised but damaged is reported as such,
        // and the remaining kinds are not tried.
        if (std::optional<Result<TypedSave>> typed = AsKind(graph, kind)) return *typed;
    }
    std::string want = expected ? std::string(game::Describe(*expected)) : "a game save file";
    return Error{"holds " + std::string(game::Describe(game::KindOf(graph))) + ", not " + want,
                 std::nullopt};
}

int DumpSaveFile(const std::string& path) {
    Result<Graph> graph = ReadGraph(path);
    if (!graph) {
        std::fprintf(stderr, "%s\n", graph.Err().Message.c_str());
        return 1;
    }
    nlohmann::ordered_json out;
    out["file"] = path;
    Result<TypedSave> typed = ReadTyped(*graph, ExpectedKind(path));
    // Without a typed reading, the kind describes what the graph itself holds, so the dump still
    // says something about a foreign file.
    out["kind"] = typed ? game::Describe(typed->Kind) : game::Describe(game::KindOf(*graph));
    out["typed"] = typed ? typed->Json : nlohmann::ordered_json(nullptr);
    // The key is present only when the typed reading failed.
    if (!typed) out["problem"] = typed.Err().Message;
    out["graph"] = engine::nrbf::ToJson(*graph);
    // Indents by one space and leaves non-ASCII text unescaped. The replace handler matters
    // because dump would otherwise throw on a string that is not valid UTF-8; bad bytes become the
    // replacement character.
    std::printf("%s\n", out.dump(1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
}

int CheckSaveFile(const std::string& path) {
    Result<Graph> graph = ReadGraph(path);
    if (!graph) {
        std::fprintf(stderr, "%s\n", graph.Err().Message.c_str());
        return 1;
    }
    Result<TypedSave> typed = ReadTyped(*graph, ExpectedKind(path));
    if (!typed) {
        // The path is added here because ReadTyped sees only the graph and cannot name the file.
        std::fprintf(stderr, "%s: %s\n", path.c_str(), typed.Err().Message.c_str());
        return 1;
    }
    std::printf("%s: ok, %s\n", path.c_str(), typed->Summary.c_str());
    return 0;
}

}  // namespace author
