#include "engine/platform/settings.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

Settings::Settings()
    : values_{
          // Empty address: the privacy button says so instead of opening a page.
          {"privacy_url", ""},
          {"ad_unit_id", ""},
          // Adverts off by default: no advert is ever requested.
          {"ads_provider", "none"},
          // The grown-ups' corner keeps its volumes here, 0 to 1.
          {"music_volume", "1"},
          {"effects_volume", "1"},
          // Rooms move by themselves unless this is "off".
          {"room_motion", "on"},
          // How far a notch of the mouse wheel (or a touchpad scroll) moves rooms and lists.
          {"scroll_sensitivity", "1"},
      } {}

bool Settings::LoadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::ifstream file(path);
    // Exceptions are off here: bad syntax or an unreadable file yields a discarded value, caught
    // by the next test.
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("{}: not a JSON object of settings; using the other settings", path);
        return false;
    }
    // One bad entry makes the result false, yet valid entries before and after it still apply.
    bool ok = true;
    for (auto& [key, value] : json.items()) {
        if (!values_.contains(key)) {
            Log::Warning("{}: unknown setting '{}' is ignored", path, key);
            ok = false;
        } else if (!value.is_string()) {
            Log::Warning("{}: setting '{}' must be a string; it is ignored", path, key);
            ok = false;
        } else {
            values_[key] = value.get<std::string>();
        }
    }
    return ok;
}

bool Settings::SaveKeys(const std::string& path, const std::vector<std::string>& keys) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    nlohmann::json json = nlohmann::json::object();
    if (fs::exists(path, ec)) {
        std::ifstream file(path);
        json = nlohmann::json::parse(file, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            fs::rename(path, path + ".damaged", ec);
            Log::Warning("{}: not a JSON object of settings; kept it as {}.damaged", path, path);
            json = nlohmann::json::object();
        }
    }
    for (const std::string& key : keys) json[key] = Get(key);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out.flush()) {
            Log::Error("{}: cannot write the settings", path);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        Log::Error("{}: cannot write the settings: {}", path, ec.message());
        return false;
    }
    return true;
}

const std::string& Settings::Get(const std::string& key) const {
    // Static, so the reference returned for an unknown key stays valid after the call.
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

void Settings::Set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

}  // namespace engine
