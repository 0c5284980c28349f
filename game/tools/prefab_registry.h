#pragma once
// The template numbers of the room objects, by name: which PrefabID each object template has and
// which BaseID each of its bases has. Kept in content/Prefabs2/ids.json so that numbers never
// change once given (saved rooms refer to them) and new templates get fresh ones.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

class PrefabRegistry {
public:
    // Bases get BaseIDs PrefabID * BasesPerPrefab + 1, + 2, ...: distinct across templates.
    static constexpr int32_t BasesPerPrefab = 100;

    struct Entry {
        std::string Name;
        int32_t PrefabID = 0;
        std::vector<std::pair<std::string, int32_t>> Bases;  // base name, BaseID; in id order
    };

    // Reads the registry; a missing file is an empty registry. Problems (damaged file, repeated
    // or bad ids) go to `errors` naming the file, and the file is then not used.
    static PrefabRegistry Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // Writes the registry, entries by PrefabID; false with `error` when it cannot.
    bool Save(const std::filesystem::path& file, std::string& error) const;

    // The PrefabID of `name`: its own when it has one, else the next number above every id of at
    // least `first` in the registry and in `taken` (numbers of templates made otherwise).
    int32_t AssignPrefab(const std::string& name, const std::set<int32_t>& taken = {},
                         int32_t first = 1);
    // The BaseID of base `base` of `name` (which must have a PrefabID): kept, or the next free
    // one of that template; 0 when the template has no free BaseID left.
    int32_t AssignBase(const std::string& name, const std::string& base);

    // The entry of `name`, or null.
    const Entry* Find(const std::string& name) const;
    // Every entry, by PrefabID.
    std::vector<Entry> Entries() const;

private:
    Entry* FindMutable(const std::string& name);
    std::vector<Entry> entries_;
};

// The numbers n of the template files Prefabs2/n.json in `prefabsDir`.
std::set<int32_t> TemplateNumbersIn(const std::filesystem::path& prefabsDir);

}  // namespace game
