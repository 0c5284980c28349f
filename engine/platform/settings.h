#pragma once
// The game's few settings: addresses and ids that must never be written into code. Values come
// from safe defaults, then the shipped content/settings.json, then the player's own
// settings.json in the data directory; a broken file is reported and skipped.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    Settings();

    // Layers a settings file over what is there. A missing file is fine (returns true); a broken
    // one, a key we do not know or a value that is not a string is logged with the file name,
    // and that file (or that key) is skipped.
    bool LoadFile(const std::string& path);

    // Writes the values of `keys` into the player's settings file at `path`, keeping what else
    // it holds; a file that cannot be read is kept aside as `path`.damaged first. The write goes
    // to a temporary file that is renamed over the old one. False with a logged reason.
    bool SaveKeys(const std::string& path, const std::vector<std::string>& keys) const;

    // The value of a known key ("privacy_url", "ad_unit_id", "ads_provider", "room_motion",
    // "music_volume", "effects_volume", "scroll_sensitivity").
    const std::string& Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
