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
          // Rooms move by themselves unless this is "off".
          {"room_motion", "on"},
      } {}

bool Settings::LoadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::ifstream file(path);
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("{}: not a JSON object of settings; using the other settings", path);
        return false;
    }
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

const std::string& Settings::Get(const std::string& key) const {
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

void Settings::Set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

}  // namespace engine
