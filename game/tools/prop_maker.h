#pragma once
// Makes the templates of a description file: gives every object and base its numbers from the
// id registry, lays each object out, checks that every template compiles, and only then writes
// them into <content>/Prefabs2/ together with the registry.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct MadeTemplate {
    std::string Name;
    int32_t PrefabID = 0;
    std::string ResourcePath;  // "Prefabs2/<PrefabID>"
    size_t Bases = 0;
};

struct MakeResult {
    std::vector<MadeTemplate> Made;   // in description order
    std::vector<std::string> Errors;  // each names the file and what is wrong; nothing written
};

// The id registry of a content folder.
std::filesystem::path RegistryFile(const std::filesystem::path& contentRoot);

// Makes and writes the templates of `descriptionFile`; pictures are read from `contentRoot`.
// With any error nothing is written. Running it again gives the same files.
MakeResult MakeTemplates(const std::filesystem::path& descriptionFile,
                         const std::filesystem::path& contentRoot);

}  // namespace game
