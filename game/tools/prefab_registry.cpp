/*
 * Keeps the lasting numbers of templates and their bases, read from and written to one JSON file.
 * Load checks the whole file and yields either all entries or none. AssignPrefab and AssignBase
 * return the number a name already has, or add a new one in memory; an object needs its PrefabID
 * before its bases can be numbered, and new numbers last only once Save has run. TemplateNumbersIn
 * collects numbers from file names, in the form AssignPrefab takes as already used.
 */
#include "game/tools/prefab_registry.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Compared as 64 bits, so 2147483648 is seen as too large instead of wrapping to a negative
// number. Zero is refused, which leaves it free to mean "no id".
bool IsId(const Json& v) {
    return v.is_number_integer() && v.get<int64_t>() > 0 &&
           v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

}  // namespace

PrefabRegistry PrefabRegistry::Load(const std::filesystem::path& file,
                                    std::vector<std::string>& errors) {
    PrefabRegistry registry;
    std::ifstream in(file);
    // A file that cannot be opened gives an empty registry without an error, so the first run
    // needs no file.
    if (!in) return registry;
    const std::string name = file.string();
    Json document;
    try {
        document = Json::parse(in, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        errors.push_back(name + ": not JSON: " + e.what());
        return registry;
    }
    // The caller's list may already hold problems from elsewhere; only those added from here on
    // decide whether this file is accepted.
    const size_t before = errors.size();
    auto fail = [&](const std::string& pointer, const std::string& message) {
        errors.push_back(name + ": " + pointer + ": " + message);
    };
    if (!document.is_object() || !document.contains("objects") ||
        !document["objects"].is_object()) {
        fail("/objects", "expected an object of templates by name");
        return registry;
    }
    std::set<int64_t> prefabs, bases;
    for (const auto& [objectName, value] : document["objects"].items()) {
        const std::string at = "/objects/" + objectName;
        if (!value.is_object() || !value.contains("PrefabID") || !IsId(value["PrefabID"])) {
            fail(at + "/PrefabID", "expected a positive 32-bit PrefabID");
            continue;
        }
        Entry entry{objectName, value["PrefabID"].get<int32_t>(), {}};
        // A number taken twice is reported but reading goes on, so one run shows every clash.
        if (!prefabs.insert(entry.PrefabID).second)
            fail(at + "/PrefabID",
                 "PrefabID " + std::to_string(entry.PrefabID) + " is taken twice");
        if (value.contains("Bases")) {
            if (!value["Bases"].is_object()) {
                fail(at + "/Bases", "expected an object of BaseIDs by base name");
                continue;
            }
            for (const auto& [baseName, id] : value["Bases"].items()) {
                if (!IsId(id)) {
                    fail(at + "/Bases/" + baseName, "expected a positive 32-bit BaseID");
                    continue;
                }
                if (!bases.insert(id.get<int64_t>()).second)
                    fail(at + "/Bases/" + baseName,
                         "BaseID " + std::to_string(id.get<int64_t>()) + " is taken twice");
                entry.Bases.emplace_back(baseName, id.get<int32_t>());
            }
        }
        registry.entries_.push_back(std::move(entry));
    }
    // One bad entry discards them all: with a partial registry, the numbers of the dropped entries
    // would look free and could be given out again.
    if (errors.size() != before) registry.entries_.clear();
    return registry;
}

bool PrefabRegistry::Save(const std::filesystem::path& file, std::string& error) const {
    Json objects = Json::object();
    for (const Entry& entry : Entries()) {
        Json bases = Json::object();
        for (const auto& [name, id] : entry.Bases) bases[name] = id;
        objects[entry.Name] = {{"PrefabID", entry.PrefabID}, {"Bases", std::move(bases)}};
    }
    const Json document = {
        {"note",
         "Template numbers by object name: Prefabs2/<PrefabID>.json, and the BaseIDs of its "
         "bases. Written by taletown-author prop make; a number once given is never changed, "
         "since saved rooms refer to it."},
        {"objects", std::move(objects)}};
    // Written beside the target and then renamed over it, so a failed write leaves the old
    // registry whole. The inner block closes the stream before the rename.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << document.dump(1) << '\n';
        if (!out.flush()) {
            error = file.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot be written: " + ec.message();
        return false;
    }
    return true;
}

// A new number is one above the highest in use from `first` up, so gaps are not filled. With first
// 100, taken {3, 120} and an entry at 105, the result is 121; with nothing at or above 100 it is
// 100.
int32_t PrefabRegistry::AssignPrefab(const std::string& name, const std::set<int32_t>& taken,
                                     int32_t first) {
    if (const Entry* entry = Find(name)) return entry->PrefabID;
    int32_t highest = first - 1;
    if (!taken.empty() && *taken.rbegin() >= first) highest = *taken.rbegin();
    for (const Entry& entry : entries_) {
        if (entry.PrefabID >= first) highest = std::max(highest, entry.PrefabID);
    }
    entries_.push_back({name, highest + 1, {}});
    return highest + 1;
}

// Each PrefabID owns the numbers from PrefabID * BasesPerPrefab + 1 up to just before the next
// multiple; the lowest free one is given. Returns 0 when the object has no entry, its block is
// full or the number would pass 32 bits.
int32_t PrefabRegistry::AssignBase(const std::string& name, const std::string& base) {
    Entry* entry = FindMutable(name);
    if (!entry) return 0;
    for (const auto& [baseName, id] : entry->Bases) {
        if (baseName == base) return id;
    }
    // Widened before multiplying, since the product can exceed 32 bits.
    const int64_t first = int64_t(entry->PrefabID) * BasesPerPrefab;
    for (int64_t id = first + 1; id < first + BasesPerPrefab; ++id) {
        if (id > std::numeric_limits<int32_t>::max()) break;
        const bool used = std::any_of(entry->Bases.begin(), entry->Bases.end(),
                                      [&](const auto& b) { return b.second == id; });
        if (!used) {
            entry->Bases.emplace_back(base, int32_t(id));
            return int32_t(id);
        }
    }
    return 0;
}

// The pointer leads into entries_, so adding an entry may invalidate it.
const PrefabRegistry::Entry* PrefabRegistry::Find(const std::string& name) const {
    for (const Entry& entry : entries_) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

PrefabRegistry::Entry* PrefabRegistry::FindMutable(const std::string& name) {
    return const_cast<Entry*>(std::as_const(*this).Find(name));
}

// Sorts a copy by number, which makes the saved file independent of the order in which entries
// were added.
std::vector<PrefabRegistry::Entry> PrefabRegistry::Entries() const {
    std::vector<Entry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry& a, const Entry& b) { return a.PrefabID < b.PrefabID; });
    for (Entry& entry : sorted) {
        std::sort(entry.Bases.begin(), entry.Bases.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    return sorted;
}

std::set<int32_t> TemplateNumbersIn(const std::filesystem::path& prefabsDir) {
    std::set<int32_t> numbers;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(prefabsDir, ec)) {
        if (item.path().extension() != ".json") continue;
        const std::string stem = item.path().stem().string();
        int32_t n = 0;
        const auto [end, problem] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
        // The whole stem must be a positive number: "12.json" counts, "12a.json" and "0.json" do
        // not, nor does one too large for 32 bits. A directory that cannot be opened gives an
        // empty set.
        if (problem == std::errc() && end == stem.data() + stem.size() && n > 0) numbers.insert(n);
    }
    return numbers;
}

}  // namespace game
