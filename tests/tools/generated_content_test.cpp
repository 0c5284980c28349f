// The shipped pictures, skeletons, descriptions and scenes are made by the generators in tools/:
// running every generator again on a copy of the tree must give the shipped files byte for byte,
// so that a hand edit of a generated file, or a generator that no longer makes what ships, is
// found before the next rebuild silently undoes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = TALETOWN_SOURCE_DIR;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below `root`, relative to it.
std::vector<fs::path> FilesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    }
    return files;
}

TEST(GeneratedContent, EveryGeneratorMakesExactlyWhatShips) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    const fs::path copy =
        fs::temp_directory_path() / ("taletown-generated-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(kSource / "tools", copy / "tools", fs::copy_options::recursive);
    fs::copy(kSource / "content", copy / "content", fs::copy_options::recursive);

    // In the order a content author runs them: pictures, then characters and clothes, then rooms.
    const char* const generators[] = {
        "tools/art/build_longscene.py",
        "tools/art/build_dwarfhouse.py",
        "tools/art/build_witchhouse.py",
        "tools/art/build_props.py",
        "tools/art/build_street_props.py",
        "tools/art/build_garden_props.py",
        "tools/art/build_puzzle.py",
        "tools/art/build_frame_art.py",
        "tools/art/build_kitchen.py",
        "tools/art/build_well.py",
        "tools/art/build_witch_sweets.py",
        "tools/art/build_monkey.py",
        "tools/art/build_creation_art.py",
        "tools/art/build_track_art.py",
        "tools/art/build_hanging_basket.py",
        "tools/art/build_rides.py",
        "tools/art/build_spider.py",
        "tools/art/build_small_props.py",
        "tools/art/build_finds.py",
        "tools/art/build_sky.py",
        "tools/art/build_machines.py",
        "tools/characters/build_characters.py",
        "tools/characters/cloth_props.py",
        "tools/characters/emote_icons.py",
        "tools/scenes/build_scenes.py",
    };
    for (const char* generator : generators) {
        const std::string command =
            "cd '" + copy.string() + "' && python3 " + generator + " > generator.log 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << generator << " failed:\n"
                                                   << Bytes(copy / "generator.log");
    }
    fs::remove(copy / "generator.log");

    std::vector<std::string> differing;
    for (const fs::path& file : FilesBelow(copy / "content")) {
        const fs::path shipped = kSource / "content" / file;
        if (!fs::exists(shipped))
            differing.push_back(file.string() + " (made, not shipped)");
        else if (Bytes(shipped) != Bytes(copy / "content" / file))
            differing.push_back(file.string());
    }
    for (const fs::path& file : FilesBelow(kSource / "content")) {
        if (!fs::exists(copy / "content" / file))
            differing.push_back(file.string() + " (shipped, removed by a generator)");
    }
    fs::remove_all(copy);
    EXPECT_TRUE(differing.empty())
        << differing.size() << " files differ, first: " << differing.front();
}

}  // namespace
}  // namespace game
