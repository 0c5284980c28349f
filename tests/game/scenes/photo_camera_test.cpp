// The photo's file names: the date and time, and a number after them rather than over a picture
// of the same second.
#include "game/scenes/photo_camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(PhotoCamera, NamesPicturesByDateAndTimeAndNeverOverAnEarlierOne) {
    const fs::path folder = fs::temp_directory_path() / "taletown-photo-names";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const engine::LocalTime time{
        .Year = 2027, .Month = 1, .Day = 2, .Hour = 9, .Minute = 5, .Second = 7};
    const std::string stem = folder.string() + "/taletown 2027-01-02 09.05.07";
    for (const std::string expected : {stem + ".png", stem + " 2.png", stem + " 3.png"}) {
        const std::string path = NextPhotoPath(folder.string(), time);
        EXPECT_EQ(path, expected);
        std::ofstream(path) << "picture";
    }
    // A missing folder is no reason to number: the first picture makes it.
    EXPECT_EQ(NextPhotoPath(folder.string() + "/new", time),
              folder.string() + "/new/taletown 2027-01-02 09.05.07.png");
}

}  // namespace
}  // namespace game
