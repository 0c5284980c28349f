#pragma once
// `save startdata`: the five starting save files the game ships, built from the authored
// scenes and the character track's table of pre-made characters.
#include <string>
#include <vector>

#include "game/scenes/save_files.h"

namespace author {

// The records of the room in scene `scene` as the player first finds it: every object of the
// scene that room files hold (SaveManager::IsSavedObject), at its authored place, with its
// authored record (initial attachment included). Objects without an ObjectID get one that
// depends only on the scene and their order (scene × 1000000 + n), so a rebuild gives the same
// file. An attachment whose base is not in the scene is dropped. `notes` receives a line for
// every such repair; `error` is set when the scene file exists but does not load.
game::RecordList RoomStartRecords(const std::string& contentDir, int scene,
                                  std::vector<std::string>& notes, std::string& error);

// The track's starting pages: 23 pre-made characters (19 humans, 4 dwarfs) on pages of 6, 6, 6
// and 5, each a character record whose look has the table's skin, clothing and male flag and
// UNIQUE_ID 1000 + its table entry.
game::TrackPages StartTrackPages();

// Writes the five files into `outDir` and prints what it wrote. 0; 1 when a scene does not load
// (nothing is written) or a file cannot be written (the error names it).
int WriteStartData(const std::string& contentDir, const std::string& outDir);

}  // namespace author
