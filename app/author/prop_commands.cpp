/*
 * Turns the words after "prop" into one of three jobs: making templates from a description,
 * listing the registry, or testing how a scene's objects are attached at the start. RunPropCommand
 * first separates the content folder from the other words, then checks how many words the verb
 * takes, and only then starts the job. The jobs share no state; each receives the folder and
 * builds its own registry, library or world from it. Bad input ends in status 2 through the two
 * failure helpers, while status 1 is kept for a scene that loads but has problems.
 */
#include "app/author/prop_commands.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "engine/platform/data_paths.h"
#include "game/tools/initial_attachments.h"
#include "game/tools/prefab_registry.h"
#include "game/tools/prop_maker.h"

namespace {

namespace fs = std::filesystem;

// Returns the exit status so that a caller can report and leave in one statement.
int Fail(const std::string& problem) {
    std::fprintf(stderr, "taletown-author prop: %s\n", problem.c_str());
    return 2;
}

// Prints the messages without the tool's prefix, one to a line, unlike Fail.
int FailAll(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    return 2;
}

// Splits off "--content DIR"; the rest are the command's own words.
bool ReadOptions(const std::vector<std::string>& args, std::vector<std::string>& words,
                 std::string& content, std::string& error) {
    // The default is set first, so a --content found later simply replaces it.
    content = engine::ResolveContentDir();
    // Starts at 1 because args[0] is the verb. Options may stand before or after the other words:
    // "make a.json --content /c" leaves words {"a.json"} and content "/c".
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--content") {
            if (i + 1 >= args.size()) {
                error = "--content needs a folder";
                return false;
            }
            // The increment consumes the folder, so it is not counted among the command's words.
            // When the option is repeated, the last folder wins.
            content = args[++i];
        } else if (args[i].starts_with("--")) {
            error = "unknown option '" + args[i] + "'";
            return false;
        } else {
            // A single dash does not make an option, so "check -1" gets as far as the scene number
            // test and is refused there.
            words.push_back(args[i]);
        }
    }
    return true;
}

int Make(const std::string& description, const std::string& content) {
    const game::MakeResult result = game::MakeTemplates(description, content);
    // Any error ends the command before the list of made templates is printed.
    if (!result.Errors.empty()) return FailAll(result.Errors);
    for (const game::MadeTemplate& made : result.Made) {
        std::printf("%s.json: %s, %zu base%s\n", made.ResourcePath.c_str(), made.Name.c_str(),
                    made.Bases, made.Bases == 1 ? "" : "s");
    }
    std::printf("%s: %zu templates\n", game::RegistryFile(content).string().c_str(),
                result.Made.size());
    return 0;
}

int Ids(const std::string& content) {
    std::vector<std::string> errors;
    const game::PrefabRegistry registry =
        game::PrefabRegistry::Load(game::RegistryFile(content), errors);
    // Checked before the entries are listed, so a registry with errors prints no partial list.
    if (!errors.empty()) return FailAll(errors);
    for (const game::PrefabRegistry::Entry& entry : registry.Entries()) {
        std::printf("%6d  %s", entry.PrefabID, entry.Name.c_str());
        for (const auto& [base, id] : entry.Bases) std::printf("  %s=%d", base.c_str(), id);
        std::printf("\n");
    }
    return 0;
}

int Check(const std::string& sceneText, const std::string& content) {
    int scene = 0;
    const auto [end, problem] =
        std::from_chars(sceneText.data(), sceneText.data() + sceneText.size(), scene);
    // from_chars stops at the first character that does not fit and reports no error for it, so
    // the end must be compared too: "3x" yields 3 with the end at "x" and is refused. Empty text
    // and numbers too large for an int come back as an error code.
    if (problem != std::errc() || end != sceneText.data() + sceneText.size() || scene < 0)
        return Fail("check needs a scene number, not '" + sceneText + "'");
    engine::ContentLibrary library{engine::ResourcePaths(content)};
    const fs::path file = library.Paths().SceneFile(scene);
    engine::World world;
    engine::ContentErrors errors;
    // Errors collected during a load that still succeeds do not stop the check; they join the
    // problem list below and lead to exit status 1.
    if (!library.LoadScene(world, scene, &errors)) return Fail(file.string() + ": does not load");
    world.Step(1.0f / 60);  // every module starts and finds its companions
    std::vector<std::string> problems = game::CheckInitialAttachments(world);
    // Each load error goes to the front, so they all stand before the attachment problems, the
    // last one first: errors A and B with problem P print as B, A, P.
    for (const engine::ContentError& e : errors.Items())
        problems.insert(problems.begin(), e.Text());
    for (const std::string& p : problems) std::printf("%s: %s\n", file.string().c_str(), p.c_str());
    std::printf("%s: %zu problem%s\n", file.string().c_str(), problems.size(),
                problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}

}  // namespace

// Returns a fresh string, so a caller that passes c_str() on must use it within the same
// expression, as main does.
std::string PropUsage() {
    return "usage: taletown-author prop make DESCRIPTION.json [--content DIR]\n"
           "       taletown-author prop ids [--content DIR]\n"
           "       taletown-author prop check SCENE [--content DIR]\n"
           "\n"
           "  prop make    lay out the objects described in DESCRIPTION.json (pictures, feet,\n"
           "               bases, looks) as templates <content>/Prefabs2/<PrefabID>.json with\n"
           "               the standard node layout; numbers come from "
           "<content>/Prefabs2/ids.json,\n"
           "               which keeps given numbers and gets the new ones; nothing is written\n"
           "               when anything is wrong\n"
           "  prop ids     list the templates: PrefabID, name and each base's BaseID\n"
           "  prop check   build scene SCENE, put every movable object onto the base its record\n"
           "               names and list what does not hold (exit 1 when anything)\n"
           "\n"
           "  --content DIR  the content folder (default: TALETOWN_CONTENT_DIR or the source\n"
           "                 tree's content/)\n";
}

int RunPropCommand(const std::vector<std::string>& args) {
    // Must come first: the verb is read from args[0] below without another test.
    if (args.empty()) return Fail("no command: make, ids or check\n" + PropUsage());
    std::vector<std::string> words;
    std::string content, error;
    // Options are read before the verb is looked at, so a bad option is reported even when the
    // verb is unknown as well.
    if (!ReadOptions(args, words, content, error)) return Fail(error);
    const std::string& verb = args[0];
    if (verb == "make") {
        if (words.size() != 1) return Fail("make takes one DESCRIPTION.json");
        return Make(words[0], content);
    }
    if (verb == "ids") {
        if (!words.empty()) return Fail("ids takes no file");
        return Ids(content);
    }
    if (verb == "check") {
        if (words.size() != 1) return Fail("check takes one scene number");
        return Check(words[0], content);
    }
    return Fail("unknown command '" + verb + "'\n" + PropUsage());
}
