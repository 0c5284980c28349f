#pragma once
// Where the game keeps the player's files, and where the shipped content is.
#include <optional>
#include <string>

namespace engine {

struct DataPaths {
    // The per-user data directory (saves, settings, picture cache), ending without a slash.
    std::string UserDir;
    // The authored content folder (templates, scenes, pictures, sounds, starting saves).
    std::string ContentDir;

    std::string UserFile(const std::string& name) const { return UserDir + "/" + name; }
    std::string ContentFile(const std::string& name) const { return ContentDir + "/" + name; }
};

// The data paths for a run: `overrideDir` (from --data-dir) when given, else the system's
// per-user folder for the game. Creates the user folder when missing; on failure falls back to
// a folder under the system temp directory and logs why.
DataPaths ResolveDataPaths(const std::string& overrideDir);

// The folder of the player's pictures from the game: taletown/ in $XDG_PICTURES_DIR, else in the
// pictures folder named in the desktop's user-dirs.dirs, else in ~/Pictures (not made here).
std::string ResolvePicturesDir();

// The pictures folder that a user-dirs.dirs file's text names ("$HOME/..." or an absolute path),
// or none when it names none, names the home folder itself, or a line is malformed.
std::optional<std::string> PicturesDirInUserDirs(const std::string& text, const std::string& home);

// The content folder: TALETOWN_CONTENT_DIR when set, else content/ beside the executable's
// install, else the source tree's content/.
std::string ResolveContentDir();

}  // namespace engine
