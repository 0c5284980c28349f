/*
 * Turns resource paths and scene numbers into JSON file paths under one content root, and checks
 * that a resource path is well formed. The path builders only join strings and do not validate, so
 * IsValid has to come before TemplateFile.
 */
#include "engine/content/resource_paths.h"

namespace engine {

std::filesystem::path ResourcePaths::DefaultRoot() {
    return std::filesystem::path(TALETOWN_SOURCE_DIR) / "content";
}

ResourcePaths::ResourcePaths(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ResourcePaths::TemplateFile(std::string_view resourcePath) const {
    return root_ / (std::string(resourcePath) + ".json");
}

std::filesystem::path ResourcePaths::SceneFile(int index) const {
    return root_ / "scenes" / (std::to_string(index) + ".json");
}

bool ResourcePaths::IsValid(std::string_view resourcePath, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (resourcePath.empty()) return fail("the resource path is empty");
    if (resourcePath.front() == '/') return fail("a resource path is relative to the content root");
    if (resourcePath.find('\\') != std::string_view::npos)
        return fail("a resource path separates folders with '/'");
    if (resourcePath.ends_with(".json")) return fail("a resource path has no \".json\" ending");
    size_t start = 0;
    // The `<=` gives a trailing slash one more pass: "a/" has size 2, start becomes 2, and the
    // empty step there is refused. With "a/b" the last step sets start to 4, past size 3, and the
    // loop ends.
    while (start <= resourcePath.size()) {
        const size_t slash = std::min(resourcePath.find('/', start), resourcePath.size());
        const std::string_view step = resourcePath.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..")
            return fail("a resource path has no empty, \".\" or \"..\" steps");
        start = slash + 1;
    }
    return true;
}

}  // namespace engine
