// taletown-author: authoring and save-file tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/author/icon_command.h"
#include "app/author/prop_commands.h"
#include "app/author/save_commands.h"
#include "app/author/start_data.h"
#include "engine/platform/data_paths.h"

namespace {

// Printed through %s or fputs, never as a format string, so a percent sign added here would print
// as it stands. The prop and icon commands supply their own text, which is printed after this one.
constexpr const char* kUsage =
    "usage: taletown-author save dump FILE\n"
    "       taletown-author save check FILE\n"
    "       taletown-author save startdata [--content DIR] [--out DIR]\n"
    "\n"
    "  save dump FILE       print a save file as JSON: the decoded graph, and the records\n"
    "                       (\"typed\") when it is one of the game's save files\n"
    "  save check FILE      exit 0 when the game reads FILE as the kind its name calls for\n"
    "                       (any of its kinds for other names), else 1 with the reason\n"
    "  save startdata       write the five starting files (longscene, airenfang, nvwufang,\n"
    "                       CharacterTrack, TrackProps) from the scenes 1 to 3 of the content\n"
    "                       folder (default: TALETOWN_CONTENT_DIR or the source tree's content/)\n"
    "                       into --out (default: <content>/startdata); re-running gives the\n"
    "                       same files\n";

// Returns the bad-arguments status so that a caller can end with `return Usage(...)`. It all goes
// to stderr, unlike the help that was asked for.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "taletown-author: %s\n%s%s%s", problem.c_str(), kUsage,
                 PropUsage().c_str(), IconUsage().c_str());
    return 2;
}

int StartData(const std::vector<std::string>& args) {
    std::string content = engine::ResolveContentDir();
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Catches two cases at once: an unknown word, and a known flag that comes last and so has
        // no folder after it. Past this check args[i + 1] exists, and the ++i below consumes it. A
        // flag given twice keeps its last folder.
        if ((flag != "--content" && flag != "--out") || i + 1 >= args.size()) {
            return Usage(flag == "--content" || flag == "--out" ? flag + " needs a folder"
                                                                : "unknown option '" + flag + "'");
        }
        (flag == "--content" ? content : out) = args[++i];
    }
    // Filled in after the loop so that it follows --content wherever that stands: "--content a"
    // alone writes into a/startdata.
    if (out.empty()) out = content + "/startdata";
    return author::WriteStartData(content, out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help counts only as the sole word; "help save" goes on to the unknown command error and
    // status 2.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "help")) {
        std::fputs(kUsage, stdout);
        std::fputs(PropUsage().c_str(), stdout);
        std::fputs(IconUsage().c_str(), stdout);
        return 0;
    }
    // Must come before the tests below, which read args[0].
    if (args.empty()) return Usage("no command");
    if (args[0] == "prop") return RunPropCommand({args.begin() + 1, args.end()});
    if (args[0] == "icon") return RunIconCommand({args.begin() + 1, args.end()});
    if (args[0] != "save") return Usage("unknown command '" + args[0] + "'");
    if (args.size() < 2) return Usage("save needs dump, check or startdata");
    const std::string& verb = args[1];
    if (verb == "startdata") return StartData({args.begin() + 2, args.end()});
    if (verb != "dump" && verb != "check") return Usage("unknown save command '" + verb + "'");
    // The count includes "save" and the verb, so 3 means exactly one FILE.
    if (args.size() != 3) return Usage("save " + verb + " takes one FILE");
    return verb == "dump" ? author::DumpSaveFile(args[2]) : author::CheckSaveFile(args[2]);
}
