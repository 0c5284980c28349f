#include "engine/content/scene_pictures.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct Walk {
    const ResourcePaths& Paths;
    std::set<std::string> Pictures;
    std::set<std::string> Seen;  // templates read or queued
    std::vector<std::string> Pending;

    void Value(const nlohmann::json& value) {
        if (value.is_object() || value.is_array()) {
            for (const auto& item : value) Value(item);
            return;
        }
        if (!value.is_string()) return;
        const std::string& text = value.get_ref<const std::string&>();
        if (text.ends_with(".svg")) {
            Pictures.insert(text);
            return;
        }
        std::error_code ec;
        if (ResourcePaths::IsValid(text) && !Seen.contains(text) &&
            std::filesystem::is_regular_file(Paths.TemplateFile(text), ec)) {
            Seen.insert(text);
            Pending.push_back(text);
        }
    }
    void File(const std::filesystem::path& file) {
        std::ifstream in(file);
        if (!in) return;
        const nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
        if (!content.is_discarded()) Value(content);
    }
};

}  // namespace

std::vector<std::string> PicturesOfScene(const ResourcePaths& paths, int index) {
    Walk walk{paths, {}, {}, {}};
    walk.File(paths.SceneFile(index));
    while (!walk.Pending.empty()) {
        const std::string next = std::move(walk.Pending.back());
        walk.Pending.pop_back();
        walk.File(paths.TemplateFile(next));
    }
    return {walk.Pictures.begin(), walk.Pictures.end()};
}

}  // namespace engine
