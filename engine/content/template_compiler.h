#pragma once
// Turns template and scene files into compiled Templates (template.h). The file format is
// described in FORMAT.md beside this file.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/resource_paths.h"
#include "engine/content/template.h"

namespace engine {

struct CompiledTemplate {
    std::shared_ptr<Template> Result;
    // False when an inclusion cycle was cut above it (see CompileFrame): do not keep it.
    bool Keep = true;
};

// Compiles the template file of `resourcePath`; `stack` holds the templates that include it.
CompiledTemplate CompileTemplate(ContentLibrary& library, const ResourcePaths& paths,
                                 std::string_view resourcePath, std::vector<CompileFrame>& stack);
// Compiles the file of scene `index`.
std::shared_ptr<Template> CompileScene(ContentLibrary& library, const ResourcePaths& paths,
                                       int index);

}  // namespace engine
