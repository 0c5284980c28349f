#pragma once
// Where content lives on disk. A resource path such as "Prefabs2/12" names the template file
// <root>/Prefabs2/12.json; scene `index` is <root>/scenes/<index>.json. The root defaults to the
// source tree's content/ folder and can be pointed anywhere (tests, an installed game).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ResourcePaths {
public:
    // The content folder of the source tree this engine was built from.
    static std::filesystem::path DefaultRoot();

    explicit ResourcePaths(std::filesystem::path root = DefaultRoot());

    const std::filesystem::path& Root() const { return root_; }
    // The file of the template at `resourcePath` (which must be valid, see IsValid).
    std::filesystem::path TemplateFile(std::string_view resourcePath) const;
    // The file of scene `index`.
    std::filesystem::path SceneFile(int index) const;

    // A resource path is relative and '/'-separated, with no empty, "." or ".." step, no '\\'
    // and no ".json" ending. On false, `why` (when given) says what is wrong.
    static bool IsValid(std::string_view resourcePath, std::string* why = nullptr);

private:
    std::filesystem::path root_;
};

}  // namespace engine
