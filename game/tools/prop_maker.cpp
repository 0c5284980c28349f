/*
 * Turns a description file into template files in two stages. MakeTemplates first works in memory:
 * it loads descriptions and registry, numbers and lays out each object, and collects the finished
 * text. CheckTemplates then compiles those same texts in a scratch folder, and after that they go
 * into the content folder, with the registry saved last. One shared error list is the gate between
 * the stages: the next one starts only while it is empty.
 */
#include "game/tools/prop_maker.h"

#include <unistd.h>

#include <fstream>

#include "engine/content/content_library.h"
#include "game/tools/object_layout.h"
#include "game/tools/prefab_registry.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A list of plain values, or of such lists (a path of points).
bool OnOneLine(const engine::Json& value, int depth = 0) {
    // The outer list is depth 0 and a list inside it depth 1, so [[0,1],[2,3]] passes, while
    // [[[0,1]]] fails at depth 2. An empty list passes.
    if (!value.is_array() || depth > 1) return false;
    for (const engine::Json& item : value) {
        if (item.is_object() || (item.is_array() && !OnOneLine(item, depth + 1))) return false;
    }
    return true;
}

// JSON indented one space a level, with sizes, points and paths on one line each, so that a
// template reads like the hand-written ones.
void WriteJson(const engine::Json& value, int indent, std::string& out) {
    const std::string pad(size_t(indent + 1), ' '), close(size_t(indent), ' ');
    if (OnOneLine(value) || !value.is_structured() || value.empty()) {
        out += value.dump();
        return;
    }
    out += value.is_array() ? "[\n" : "{\n";
    size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        // Dumping the key as a Json string adds the quotes and escapes whatever the name contains.
        if (value.is_object()) out += engine::Json(it.key()).dump() + ": ";
        WriteJson(it.value(), indent + 1, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += close + (value.is_array() ? "]" : "}");
}

bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
    // With `ec` given, a folder that cannot be made does not throw here; the stream then fails to
    // open and is reported below.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << text;
    // Flushing before the test brings out write failures that would otherwise surface only in the
    // destructor, unseen. A failed open is caught here too.
    if (!out.flush()) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

// Writes the files into a scratch content folder and compiles each there, so that a template
// the game could not build is never written into the real one.
void CheckTemplates(const std::vector<std::pair<MadeTemplate, std::string>>& files,
                    const std::string& descriptionName, std::vector<std::string>& errors) {
    const fs::path scratch =
        fs::temp_directory_path() / ("taletown-prop-make-" + std::to_string(::getpid()));
    // A process id can be used again, and files left by an earlier run must not be found by the
    // library.
    fs::remove_all(scratch);
    std::string error;
    for (const auto& [made, text] : files) {
        if (!WriteText(scratch / (made.ResourcePath + ".json"), text, error)) {
            errors.push_back(error);
            break;
        }
    }
    engine::ContentLibrary library{engine::ResourcePaths(scratch)};
    for (const auto& [made, text] : files) {
        // Tested on every round: a failed write means nothing is compiled, and after one broken
        // template, whose errors are all listed, the rest are skipped.
        if (!errors.empty()) break;
        const auto compiled = library.Load(made.ResourcePath);
        for (const engine::ContentError& e : compiled->Errors.Items()) {
            errors.push_back(descriptionName + ": object '" + made.Name + "' gives a broken " +
                             made.ResourcePath + ": " + e.Pointer + ": " + e.Message);
        }
    }
    fs::remove_all(scratch);
}

}  // namespace

fs::path RegistryFile(const fs::path& contentRoot) {
    return contentRoot / "Prefabs2" / "ids.json";
}

MakeResult MakeTemplates(const fs::path& descriptionFile, const fs::path& contentRoot) {
    MakeResult result;
    const std::string name = descriptionFile.string();
    const DescriptionFile descriptions = LoadDescriptions(name, result.Errors);
    const fs::path registryFile = RegistryFile(contentRoot);
    PrefabRegistry registry = PrefabRegistry::Load(registryFile, result.Errors);
    // Going on after a registry error would number everything from an empty registry, and the save
    // at the end would replace the old numbers.
    if (!result.Errors.empty()) return result;

    const std::set<int32_t> taken = TemplateNumbersIn(contentRoot / "Prefabs2");
    const OutlineSource outlines = [&](const std::string& sprite) {
        return TraceContentPicture(contentRoot, sprite);
    };
    std::vector<std::pair<MadeTemplate, std::string>> files;
    for (const ObjectDescription& object : descriptions.Objects) {
        ObjectIds ids;
        // This changes the registry in memory only, so an early return leaves ids.json as it was.
        ids.PrefabID = registry.AssignPrefab(object.Name, taken, descriptions.FirstPrefabID);
        for (const BaseDescription& base : object.Bases) {
            const int32_t id = registry.AssignBase(object.Name, base.Name);
            if (id == 0)
                result.Errors.push_back(name + ": object '" + object.Name +
                                        "' has more bases than BaseIDs are left for it");
            ids.BaseIDs.push_back(id);
        }
        ObjectLayout layout = MakeObjectTemplate(object, ids, outlines);
        for (const std::string& e : layout.Errors) result.Errors.push_back(name + ": " + e);
        // Carrying on with the next object lets one run report the layout errors of them all.
        if (!layout.Errors.empty()) continue;
        MadeTemplate made{object.Name, ids.PrefabID, "Prefabs2/" + std::to_string(ids.PrefabID),
                          object.Bases.size()};
        std::string text;
        WriteJson(layout.Template, 0, text);
        files.emplace_back(made, text + "\n");
    }
    if (result.Errors.empty()) CheckTemplates(files, name, result.Errors);
    if (!result.Errors.empty()) return result;

    std::string error;
    for (const auto& [made, text] : files) {
        if (!WriteText(contentRoot / (made.ResourcePath + ".json"), text, error)) {
            result.Errors.push_back(error);
            return result;
        }
        result.Made.push_back(made);
    }
    if (!registry.Save(registryFile, error)) result.Errors.push_back(error);
    return result;
}

}  // namespace game
