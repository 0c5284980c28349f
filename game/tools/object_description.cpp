/*
 * Reads author-written JSON into description structs, gathering every problem it can instead of
 * stopping at the first. LoadDescriptions parses the text and passes the document to
 * ParseDescriptions, which walks it with nested Reader objects. The readers share one error list,
 * but each has its own success flag, so a parent must Absorb a child for the failure to travel
 * upward. Bad values are replaced by placeholders to let reading go on, and ReadObject drops the
 * whole object at the end if its flag was cleared.
 */
#include "game/tools/object_description.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace game {
namespace {

// Reads the members of one JSON object, reporting bad values with their JSON pointer.
class Reader {
public:
    // Keeps references to the JSON value, the file name and the error list, so all three must
    // outlive the reader. The pointer is empty for the document itself.
    Reader(const engine::Json& object, std::string pointer, const std::string& file,
           std::vector<std::string>& errors)
        : object_(object), pointer_(std::move(pointer)), file_(file), errors_(errors) {}

    // Gives lines such as "props.json: /objects/2/bases/0/name: missing"; an empty key points at
    // the object itself. Clears the flag of this reader only, not of its parent.
    void Error(const std::string& key, const std::string& message) {
        errors_.push_back(file_ + ": " + pointer_ + (key.empty() ? "" : "/" + key) + ": " +
                          message);
        ok_ = false;
    }
    bool Ok() const { return ok_; }
    const std::string& Pointer() const { return pointer_; }

    // Reports every key that is not in `known`.
    void OnlyKeys(std::initializer_list<const char*> known) {
        // A misspelt optional key would otherwise go unnoticed and its default be used. Callers
        // list "note" among the known keys, so it is accepted and then ignored.
        std::set<std::string> names(known.begin(), known.end());
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!names.contains(it.key())) Error(it.key(), "unknown key");
        }
    }

    // Points into the document, without a copy. A key written with the value null counts as
    // present, so the typed readers report it as a wrong type rather than as missing.
    const engine::Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Returns an empty string for an absent key and for a bad value alike; only the error list and
    // the flag tell them apart. An optional key that is written must still hold some text.
    std::string String(const char* key, bool required) {
        const engine::Json* v = Find(key);
        if (!v) {
            if (required) Error(key, "missing");
            return {};
        }
        if (!v->is_string() || v->get<std::string>().empty()) {
            Error(key, "expected a non-empty string");
            return {};
        }
        return v->get<std::string>();
    }

    std::optional<float> Number(const char* key) {
        const engine::Json* v = Find(key);
        if (!v) return std::nullopt;
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
            Error(key, "expected a number");
            return std::nullopt;
        }
        return v->get<float>();
    }

    // Absent means false. Only a JSON boolean is taken, so 1 or "true" is an error.
    bool Bool(const char* key) {
        const engine::Json* v = Find(key);
        if (!v) return false;
        if (!v->is_boolean()) {
            Error(key, "expected true or false");
            return false;
        }
        return v->get<bool>();
    }

    std::optional<glm::vec2> Vec2(const char* key, bool required, bool positive = false) {
        const engine::Json* v = Find(key);
        if (!v) {
            if (required) Error(key, "missing");
            return std::nullopt;
        }
        if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
            Error(key, "expected [x, y]");
            return std::nullopt;
        }
        const glm::vec2 out((*v)[0].get<float>(), (*v)[1].get<float>());
        // With `positive`, both sides must be above zero: [7.6, 0.34] passes, [7.6, 0] is refused.
        if (!std::isfinite(out.x) || !std::isfinite(out.y) ||
            (positive && !(out.x > 0 && out.y > 0))) {
            Error(key, positive ? "expected a positive width and height" : "expected [x, y]");
            return std::nullopt;
        }
        return out;
    }

    // Returns a copy, and an empty object in place of a bad value, so callers can use the result
    // without a test.
    engine::Json Object(const char* key) {
        const engine::Json* v = Find(key);
        if (!v) return engine::Json::object();
        if (!v->is_object()) {
            Error(key, "expected an object");
            return engine::Json::object();
        }
        return *v;
    }

    // The array at `key` (empty when absent).
    const engine::Json& Array(const char* key) {
        // Static because the method returns a reference, which must stay valid after the call when
        // there is no array to refer to.
        static const engine::Json empty = engine::Json::array();
        const engine::Json* v = Find(key);
        if (!v) return empty;
        if (!v->is_array()) {
            Error(key, "expected an array");
            return empty;
        }
        return *v;
    }

    // A reader for the object at `key` (or at index `index` of the array at `key`).
    std::optional<Reader> Child(const engine::Json& value, const std::string& step) {
        // A failure here is recorded on this reader, as no child exists to carry it. Callers can
        // therefore skip the entry without losing the error.
        if (!value.is_object()) {
            Error(step, "expected an object");
            return std::nullopt;
        }
        // The step may span two levels: "bases/0" under "/objects/2" gives "/objects/2/bases/0".
        // The child starts with a clean flag of its own.
        return Reader(value, pointer_ + "/" + step, file_, errors_);
    }

    // Folds a child's failure into this reader.
    void Absorb(const Reader& child) { ok_ = ok_ && child.ok_; }

private:
    const engine::Json& object_;
    std::string pointer_;
    const std::string& file_;
    std::vector<std::string>& errors_;
    bool ok_ = true;
};

}  // namespace

// The match is exact and case-sensitive: "china" is known, "China" is not.
std::optional<std::string> MaterialOf(const std::string& material) {
    static const std::pair<const char*, const char*> names[] = {
        {"wood", "Wood"},   {"china", "China"}, {"fruit", "Fruit"},
        {"cloth", "Cloth"}, {"metal", "Metal"}, {"glass", "Glass"}};
    for (const auto& [written, name] : names) {
        if (material == written) return name;
    }
    return std::nullopt;
}

namespace {

// None means either that the key is absent or that the box is bad; in the second case `r` is
// marked as failed. A box without "at" is centred on defaultAt, but it must give a size.
std::optional<LayoutBox> ReadBox(Reader& r, const char* key, glm::vec2 defaultAt) {
    const engine::Json* v = r.Find(key);
    if (!v) return std::nullopt;
    auto child = r.Child(*v, key);
    if (!child) return std::nullopt;
    child->OnlyKeys({"at", "size", "note"});
    LayoutBox box;
    box.At = child->Vec2("at", false).value_or(defaultAt);
    if (auto size = child->Vec2("size", true, true)) box.Size = *size;
    r.Absorb(*child);
    return child->Ok() ? std::optional(box) : std::nullopt;
}

// The components at "modules", in the content format (an empty array when absent).
engine::Json ReadModules(Reader& r) {
    const engine::Json* modules = r.Find("modules");
    if (!modules) return engine::Json::array();
    if (!modules->is_array()) {
        r.Error("modules", "expected an array of components");
        return engine::Json::array();
    }
    // Checks only that each component is an object with a text "type"; names and fields are not
    // looked into. Bad entries are reported by index and the array is still returned, since the
    // failed flag will drop the object anyway.
    for (size_t i = 0; i < modules->size(); ++i) {
        const engine::Json& m = (*modules)[i];
        if (!m.is_object() || !m.contains("type") || !m["type"].is_string())
            r.Error("modules/" + std::to_string(i), "expected {\"type\": ..., \"fields\": ...}");
    }
    return *modules;
}

// The fallbacks for "at" and "size" only keep the reading going. Both keys are required, so a base
// that uses a fallback has already failed and takes its object with it.
BaseDescription ReadBase(Reader& r) {
    r.OnlyKeys({"name", "at", "size", "offset", "limit", "inOpen", "covered", "fields", "modules",
                "note"});
    BaseDescription base;
    base.Name = r.String("name", true);
    base.At = r.Vec2("at", true).value_or(glm::vec2(0.0f));
    // The offset moves the collider, not the node: at [0, 0.795] with offset [0, 0.1] centres the
    // box at [0, 0.895]. The limit below defaults to the node's position instead, without the
    // offset.
    base.Box.At = base.At + r.Vec2("offset", false).value_or(glm::vec2(0.0f));
    base.Box.Size = r.Vec2("size", true, true).value_or(glm::vec2(1.0f));
    base.Limit = ReadBox(r, "limit", base.At);
    base.InOpenLook = r.Bool("inOpen");
    base.Covered = r.Bool("covered");
    base.Fields = r.Object("fields");
    base.Modules = ReadModules(r);
    if (const auto it = base.Fields.find("MyBaseAttributes");
        it != base.Fields.end() && !it->is_object())
        r.Error("fields/MyBaseAttributes", "expected an object");
    return base;
}

// Declared ahead because parts nest: ReadParts calls ReadPart for each entry, which calls
// ReadParts for the parts below it.
PartDescription ReadPart(Reader& r);

// The parts listed at "parts" (none when absent).
std::vector<PartDescription> ReadParts(Reader& r) {
    std::vector<PartDescription> read;
    const engine::Json& parts = r.Array("parts");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (auto child = r.Child(parts[i], "parts/" + std::to_string(i))) {
            // Even a faulty part is added. The Absorb that follows marks the parent, level by
            // level up to the object, which is then left out as a whole.
            read.push_back(ReadPart(*child));
            r.Absorb(*child);
        }
    }
    return read;
}

PartDescription ReadPart(Reader& r) {
    r.OnlyKeys(
        {"name", "sprite", "at", "order", "size", "layer", "hidden", "modules", "parts", "note"});
    PartDescription part;
    part.Name = r.String("name", true);
    // A part without a picture is a point of the object (a spout) or carries modules only (steam
    // over a pot).
    part.Sprite = r.String("sprite", false);
    part.At = r.Vec2("at", false).value_or(glm::vec2(0.0f));
    // Rounds to the nearest whole number, halves away from zero: 2.6 gives 3 and -1.5 gives -2.
    // Without the key the default order of 1 stays.
    if (auto order = r.Number("order")) part.Order = int(std::lround(*order));
    part.Size = r.Vec2("size", false, true);
    if (r.Find("layer")) part.Layer = r.String("layer", true);
    part.Hidden = r.Bool("hidden");
    part.Modules = ReadModules(r);
    part.Parts = ReadParts(r);
    return part;
}

// Reads every section even after an error, so that one run shows the author all of them, and
// decides only at the end whether the object is returned. The sections for cover and open look
// must be read before the bases, whose checks depend on them.
std::optional<ObjectDescription> ReadObject(Reader& r) {
    r.OnlyKeys({"name", "sprite", "foot", "fixed", "find", "material", "modules", "parts", "cover",
                "open", "looks", "bases", "note"});
    ObjectDescription object;
    object.Name = r.String("name", true);
    object.Sprite = r.String("sprite", true);
    object.Foot = r.Number("foot");
    object.Fixed = r.Bool("fixed");
    object.Find = r.Object("find");
    if (r.Find("material")) {
        object.Material = r.String("material", true);
        // An empty material here means String has already reported it, so a second error is
        // avoided.
        if (!object.Material.empty() && !MaterialOf(object.Material))
            r.Error("material", "expected one of wood, china, fruit, cloth, metal, glass");
    }
    object.Modules = ReadModules(r);
    object.Parts = ReadParts(r);
    if (r.Find("cover")) object.Cover = r.String("cover", true);
    if (const engine::Json* open = r.Find("open")) {
        if (auto child = r.Child(*open, "open")) {
            child->OnlyKeys({"sprite", "limitBase", "openSound", "closeSound", "note"});
            object.OpenSprite = child->String("sprite", true);
            if (child->Find("limitBase")) object.OpenLimitBase = child->String("limitBase", true);
            // Without the key the sound keeps its default of -1, which means none.
            if (auto sound = child->Number("openSound"))
                object.OpenSound = int(std::lround(*sound));
            if (auto sound = child->Number("closeSound"))
                object.CloseSound = int(std::lround(*sound));
            r.Absorb(*child);
        }
    }
    if (const engine::Json* looks = r.Find("looks")) {
        if (auto child = r.Child(*looks, "looks")) {
            child->OnlyKeys({"held", "lying", "hanging", "note"});
            // All three pictures are required once "looks" is written, which is why ChangesLooks
            // can test the lying one alone.
            object.HeldSprite = child->String("held", true);
            object.LyingSprite = child->String("lying", true);
            object.HangingSprite = child->String("hanging", true);
            r.Absorb(*child);
        }
    }
    if (object.Openable() && object.ChangesLooks())
        r.Error("looks", "an openable object cannot also change its looks");

    const engine::Json& bases = r.Array("bases");
    std::set<std::string> names;
    // Starts as true when no limit base is named, since there is then nothing to look for.
    bool limitBaseFound = object.OpenLimitBase.empty();
    for (size_t i = 0; i < bases.size(); ++i) {
        auto child = r.Child(bases[i], "bases/" + std::to_string(i));
        if (!child) continue;
        BaseDescription base = ReadBase(*child);
        // A base without a name was reported by ReadBase; leaving it out here keeps two nameless
        // bases from also being called duplicates.
        if (!base.Name.empty() && !names.insert(base.Name).second)
            child->Error("name", "another base of '" + object.Name + "' has this name");
        if (base.InOpenLook && !object.Openable())
            child->Error("inOpen", "the object has no open look");
        if (base.Covered && object.Cover.empty())
            child->Error("covered", "the object has no cover picture");
        // The limit base must exist and also be marked inOpen, as it is a base of the open look.
        // The error goes to the base at fault, while a name that matches no base is reported on
        // "open/limitBase" after the loop.
        if (base.Name == object.OpenLimitBase) {
            limitBaseFound = true;
            if (!base.InOpenLook)
                child->Error("name", "the open look's limit base is not inside it");
        }
        // Must come after the checks above, which can still fail the child; absorbed earlier,
        // their errors would be listed but the object kept.
        r.Absorb(*child);
        object.Bases.push_back(std::move(base));
    }
    if (!limitBaseFound)
        r.Error("open/limitBase", "no base is named '" + object.OpenLimitBase + "'");
    if (!r.Ok()) return std::nullopt;
    return object;
}

}  // namespace

// The file name serves only to label errors; nothing is read from disk here. Good objects are
// returned even when others fail, so callers must look at `errors` to know whether the result is
// complete.
DescriptionFile ParseDescriptions(const engine::Json& document, const std::string& file,
                                  std::vector<std::string>& errors) {
    DescriptionFile out;
    if (!document.is_object()) {
        errors.push_back(file + ": expected an object with \"objects\"");
        return out;
    }
    Reader top(document, "", file, errors);
    top.OnlyKeys({"objects", "firstPrefabID", "note"});
    if (const engine::Json* first = top.Find("firstPrefabID")) {
        // The upper bound is 2147483647 / 100 = 21474836, itself excluded, so an accepted number
        // times 100 still fits in 32 bits. On a bad value the default of 1 stays and the objects
        // are still read.
        if (first->is_number_integer() && first->get<int64_t>() > 0 &&
            first->get<int64_t>() < std::numeric_limits<int32_t>::max() / 100) {
            out.FirstPrefabID = first->get<int32_t>();
        } else {
            top.Error("firstPrefabID", "expected a positive template number");
        }
    }
    const engine::Json* objects = top.Find("objects");
    if (!objects || !objects->is_array()) {
        top.Error("objects", objects ? "expected an array" : "missing");
        return out;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < objects->size(); ++i) {
        auto child = top.Child((*objects)[i], "objects/" + std::to_string(i));
        if (!child) continue;
        std::optional<ObjectDescription> object = ReadObject(*child);
        // The reasons are already in `errors`. The name of a failed object is not remembered, so a
        // later good object may use it without being called a duplicate.
        if (!object) continue;
        // The first object with a name is kept and later ones are left out, because the name is
        // the object's key in the id registry.
        if (!names.insert(object->Name).second) {
            child->Error("name", "another object has the name '" + object->Name + "'");
            continue;
        }
        out.Objects.push_back(std::move(*object));
    }
    return out;
}

// Adds to `errors` without clearing it, so one list can serve several files.
DescriptionFile LoadDescriptions(const std::string& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::Json document;
    try {
        // The arguments after the text are: no callback, throw on bad input, and skip comments. An
        // empty file also ends in the parse error below.
        document = engine::Json::parse(text.str(), nullptr, true, true);
    } catch (const engine::Json::parse_error& e) {
        errors.push_back(file + ": not JSON: " + e.what());
        return {};
    }
    return ParseDescriptions(document, file, errors);
}

}  // namespace game
