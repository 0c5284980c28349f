#pragma once
// The pictures a scene may show, found without building it: every SVG path named in the scene's
// file and in the templates it reaches (directly or through other templates), so they can be got
// ready before the scene is entered.
#include <string>
#include <vector>

#include "engine/content/resource_paths.h"

namespace engine {

// The SVG paths (relative to the content root, sorted, each once) named by scene `index` and the
// templates it reaches. Files that are missing or cannot be read add nothing: building the scene
// reports them.
std::vector<std::string> PicturesOfScene(const ResourcePaths& paths, int index);

}  // namespace engine
