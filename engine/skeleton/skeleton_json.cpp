/*
 * Turns skeleton JSON into a SkeletonData, or into an error that names the exact spot in the
 * document. Free helpers check values and throw through Fail, while Reader walks the document
 * section by section and fills the data. The order of sections matters: bones, slots, skins, IK
 * constraints, then animations, because later ones refer to earlier ones by name and those names
 * are resolved while reading. ReadSkeletonJson catches the thrown error and drops the half-filled
 * data, so a caller gets a fully read skeleton or none.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// What is wrong and where, as a JSON path from the document's root ($).
struct FormatError {
    std::string Path;
    std::string Message;
};

// Unwinds to the catch in ReadSkeletonJson, so code after a check can rely on the check having
// passed.
[[noreturn]] void Fail(const std::string& path, std::string message) {
    throw FormatError{path, std::move(message)};
}

// Decides whether a key can follow a plain dot in a path: `arm_2` can, `2nd`, `left-arm` and the
// empty key cannot. The casts matter because isdigit and isalnum are undefined for negative char
// values, which bytes outside ASCII can give.
bool IsIdentifier(std::string_view key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Extends a path by one key: `$` and `bones` give `$.bones`, while `$.skins` and `left-arm` give
// `$.skins["left-arm"]`. dump() adds the quotes and escapes any inside the key.
std::string Member(const std::string& path, std::string_view key) {
    if (IsIdentifier(key)) return path + "." + std::string(key);
    return path + "[" + Json(std::string(key)).dump() + "]";
}

std::string Element(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// The trailing space belongs to the article, so that Expect can join it to the type name: "an
// array", "a string", but plain "null".
const char* Article(const Json& value) {
    switch (value.type()) {
        case Json::value_t::array:
        case Json::value_t::object:
            return "an ";
        case Json::value_t::null:
            return "";
        default:
            return "a ";
    }
}

// `what` must bring its own article: "a number" checked against a string reads "expected a number,
// found a string".
void Expect(const Json& value, bool ok, const std::string& path, std::string_view what) {
    if (!ok)
        Fail(path, fmt::format("expected {}, found {}{}", what, Article(value), value.type_name()));
}

void ExpectObject(const Json& value, const std::string& path) {
    Expect(value, value.is_object(), path, "an object");
}

void ExpectArray(const Json& value, const std::string& path) {
    Expect(value, value.is_array(), path, "an array");
}

// Catches misspelt fields, which would otherwise be ignored and leave a default in force:
// `rotaton` on a bone would quietly mean rotation 0. Call it after ExpectObject, since items() on
// an array yields the indices as keys.
void AllowFields(const Json& object, const std::string& path,
                 std::initializer_list<std::string_view> fields) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
            Fail(Member(path, key), "unknown field");
        }
    }
}

// The error carries the path of the object, as the missing member has none. The returned reference
// points into `object` and lives no longer than it.
const Json& Require(const Json& object, std::string_view key, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(path, fmt::format("missing field \"{}\"", key));
    return *found;
}

float ToNumber(const Json& value, const std::string& path) {
    Expect(value, value.is_number(), path, "a number");
    const float number = value.get<float>();
    // JSON has no infinity, but a number beyond float's range, such as 1e39, becomes infinite when
    // narrowed to float.
    if (!std::isfinite(number)) Fail(path, "the number is too large");
    return number;
}

// The fallback covers a missing key only; a key that is present with null or a string fails in
// ToNumber.
float Number(const Json& object, std::string_view key, const std::string& path, float fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : ToNumber(*found, Member(path, key));
}

float RequiredNumber(const Json& object, std::string_view key, const std::string& path) {
    return ToNumber(Require(object, key, path), Member(path, key));
}

// Empty names are refused, which leaves the empty string free to mean "no attachment" in SlotData
// and in attachment timelines.
std::string ToName(const Json& value, const std::string& path) {
    Expect(value, value.is_string(), path, "a string");
    std::string name = value.get<std::string>();
    if (name.empty()) Fail(path, "a name may not be empty");
    return name;
}

bool Boolean(const Json& object, std::string_view key, const std::string& path, bool fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    Expect(*found, found->is_boolean(), Member(path, key), "true or false");
    return found->get<bool>();
}

// Returns -1 for anything but a hex digit. ToColor tests every character this way before combining
// them, so -1 never enters its arithmetic.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Maps each pair of digits to 0..1, so "#ff8000" gives (1, 128/255, 0, 1).
glm::vec4 ToColor(const Json& value, const std::string& path) {
    Expect(value, value.is_string(), path, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    const std::string text = value.get<std::string>();
    // The size test comes first, so text[0] and begin() + 1 are not touched for an empty string.
    const bool shapeOk =
        (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!shapeOk)
        Fail(path, fmt::format("\"{}\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"", text));
    glm::vec4 color{1.0f};
    // Seven characters give channels 0 to 2 and nine give 0 to 3; with seven, alpha keeps the 1 it
    // was initialised with.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int byte = HexDigit(text[1 + channel * 2]) * 16 + HexDigit(text[2 + channel * 2]);
        color[int(channel)] = float(byte) / 255.0f;
    }
    return color;
}

glm::vec4 Color(const Json& object, std::string_view key, const std::string& path,
                glm::vec4 fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : ToColor(*found, Member(path, key));
}

// Reads one document into a SkeletonData, throwing FormatError at the first fault.
class Reader {
public:
    // `data` is only referenced and must outlive the reader. It must start without bones or slots,
    // because an element's position in the JSON array doubles as its index into those vectors.
    explicit Reader(SkeletonData& data) : data_(data) {}

    // Only `bones` is required. Use a Reader for one document, as the name maps are not cleared
    // between calls.
    void Read(const Json& root) {
        ExpectObject(root, "$");
        AllowFields(root, "$", {"bones", "slots", "skins", "ik", "animations"});
        ReadBones(Require(root, "bones", "$"), "$.bones");
        if (const auto slots = root.find("slots"); slots != root.end()) {
            ReadSlots(*slots, "$.slots");
        }
        if (const auto skins = root.find("skins"); skins != root.end()) {
            ReadSkins(*skins, "$.skins");
        }
        // Has to wait until here, because skins need the slot indices and are therefore read after
        // the slots. It also runs without a `skins` section, so a slot that names an attachment
        // then fails.
        CheckSetupAttachments("$.slots");
        if (const auto ik = root.find("ik"); ik != root.end()) ReadIkConstraints(*ik, "$.ik");
        if (const auto animations = root.find("animations"); animations != root.end()) {
            ReadAnimations(*animations, "$.animations");
        }
        // Left to the end, when nothing more is added to the data.
        data_.IndexNames();
    }

private:
    // Finds only bones already entered in bones_: inside ReadBones those before the current one,
    // afterwards all of them.
    int BoneIndex(const Json& value, const std::string& path) const {
        const std::string name = ToName(value, path);
        const auto found = bones_.find(name);
        if (found == bones_.end()) Fail(path, fmt::format("unknown bone \"{}\"", name));
        return found->second;
    }

    // Takes the bare name rather than a Json value, because skins and animations refer to slots
    // through object keys.
    int SlotIndex(std::string_view name, const std::string& path) const {
        const auto found = slots_.find(name);
        if (found == slots_.end()) Fail(path, fmt::format("unknown slot \"{}\"", name));
        return found->second;
    }

    // True when some skin has an attachment of that name for the slot.
    bool AnySkinHas(int slot, std::string_view name) const {
        return std::any_of(data_.Skins.begin(), data_.Skins.end(), [&](const auto& skin) {
            return skin->GetAttachment(slot, name) != nullptr;
        });
    }

    // Requires each parent to come before its child, so a bone's Parent is below its own Index and
    // a walk up the parents, as in ReadIkConstraints, must end.
    void ReadBones(const Json& bones, const std::string& path) {
        ExpectArray(bones, path);
        if (bones.empty()) Fail(path, "a skeleton needs at least one bone");
        for (size_t i = 0; i < bones.size(); ++i) {
            const std::string at = Element(path, i);
            const Json& b = bones[i];
            ExpectObject(b, at);
            AllowFields(b, at,
                        {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "shearX",
                         "shearY", "length"});
            BoneData bone;
            bone.Name = ToName(Require(b, "name", at), Member(at, "name"));
            bone.Index = int(i);
            // The rest of the document refers to bones by name, and the map holds one index per
            // name.
            if (bones_.contains(bone.Name)) {
                Fail(Member(at, "name"), fmt::format("a second bone named \"{}\"", bone.Name));
            }
            // Without this field Parent keeps its default and the bone is a root; more than one
            // root is accepted.
            if (const auto parent = b.find("parent"); parent != b.end()) {
                const std::string parentPath = Member(at, "parent");
                const std::string parentName = ToName(*parent, parentPath);
                // Serves the message only: BoneIndex would call a parent listed later "unknown".
                // The search starts at the bone itself, so one that names itself as parent is
                // reported here too. Entries further on are not validated yet, hence the tests
                // before `other["name"]` is read.
                const bool later =
                    std::any_of(bones.begin() + long(i), bones.end(), [&](const Json& other) {
                        return other.is_object() && other.contains("name") &&
                               other["name"] == parentName;
                    });
                if (later) {
                    Fail(parentPath,
                         fmt::format("parent \"{}\" must come before its child", parentName));
                }
                bone.Parent = BoneIndex(*parent, parentPath);
            }
            bone.X = Number(b, "x", at, 0);
            bone.Y = Number(b, "y", at, 0);
            bone.Rotation = Number(b, "rotation", at, 0);
            // Scale falls back to 1, not 0, so that leaving it out keeps the bone's size.
            bone.ScaleX = Number(b, "scaleX", at, 1);
            bone.ScaleY = Number(b, "scaleY", at, 1);
            bone.ShearX = Number(b, "shearX", at, 0);
            bone.ShearY = Number(b, "shearY", at, 0);
            bone.Length = Number(b, "length", at, 0);
            if (bone.Length < 0) Fail(Member(at, "length"), "a length may not be negative");
            // Entered after the parent lookup, so that a bone cannot find itself, and before the
            // move below, which may leave bone.Name empty.
            bones_.emplace(bone.Name, bone.Index);
            data_.Bones.push_back(std::move(bone));
        }
    }

    // Needs bones_ to be complete, as each slot must name its bone. The position in the array
    // becomes the slot's index, which skins and timelines then use.
    void ReadSlots(const Json& slots, const std::string& path) {
        ExpectArray(slots, path);
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string at = Element(path, i);
            const Json& s = slots[i];
            ExpectObject(s, at);
            AllowFields(s, at, {"name", "bone", "color", "attachment", "blend"});
            SlotData slot;
            slot.Name = ToName(Require(s, "name", at), Member(at, "name"));
            slot.Index = int(i);
            if (slots_.contains(slot.Name)) {
                Fail(Member(at, "name"), fmt::format("a second slot named \"{}\"", slot.Name));
            }
            slot.Bone = BoneIndex(Require(s, "bone", at), Member(at, "bone"));
            slot.Color = Color(s, "color", at, glm::vec4(1.0f));
            // A missing field and an explicit null mean the same: the slot starts without an
            // attachment.
            if (const auto attachment = s.find("attachment");
                attachment != s.end() && !attachment->is_null()) {
                slot.Attachment = ToName(*attachment, Member(at, "attachment"));
            }
            // The value is checked but not stored, so a file asking for another mode fails instead
            // of having the request ignored.
            if (const auto blend = s.find("blend"); blend != s.end()) {
                if (ToName(*blend, Member(at, "blend")) != "normal") {
                    Fail(Member(at, "blend"), "the only blend mode is \"normal\"");
                }
            }
            slots_.emplace(slot.Name, slot.Index);
            data_.Slots.push_back(std::move(slot));
        }
    }

    // The nesting is skin, slot, attachment, fields: `$.skins.default.body.shirt` describes
    // attachment `shirt` for slot `body` in skin `default`.
    void ReadSkins(const Json& skins, const std::string& path) {
        ExpectObject(skins, path);
        for (const auto& [skinName, slots] : skins.items()) {
            const std::string skinPath = Member(path, skinName);
            // Repeats ToName's rule by hand, since a key is a plain string and not a Json value.
            if (skinName.empty()) Fail(skinPath, "a name may not be empty");
            ExpectObject(slots, skinPath);
            auto skin = std::make_shared<Skin>(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                const std::string slotPath = Member(skinPath, slotName);
                const int slot = SlotIndex(slotName, slotPath);
                ExpectObject(attachments, slotPath);
                for (const auto& [name, fields] : attachments.items()) {
                    const std::string at = Member(slotPath, name);
                    if (name.empty()) Fail(at, "a name may not be empty");
                    skin->SetAttachment(slot, name, ReadRegion(name, fields, at));
                }
            }
            data_.Skins.push_back(std::move(skin));
        }
    }

    // The region is owned by data_.Attachments, and the skin gets only a pointer. That pointer
    // survives growth of the vector, which moves the unique_ptrs but not the regions they own.
    const RegionAttachment* ReadRegion(const std::string& name, const Json& r,
                                       const std::string& at) {
        ExpectObject(r, at);
        AllowFields(r, at,
                    {"type", "picture", "x", "y", "rotation", "scaleX", "scaleY", "width", "height",
                     "color"});
        if (const auto type = r.find("type"); type != r.end()) {
            const std::string typeName = ToName(*type, Member(at, "type"));
            if (typeName != "region") {
                Fail(Member(at, "type"),
                     fmt::format("unknown attachment type \"{}\" (only \"region\")", typeName));
            }
        }
        auto region = std::make_unique<RegionAttachment>();
        region->Name = name;
        const auto picture = r.find("picture");
        // Without `picture` the attachment's own name serves as the picture.
        region->Picture = picture == r.end() ? name : ToName(*picture, Member(at, "picture"));
        region->X = Number(r, "x", at, 0);
        region->Y = Number(r, "y", at, 0);
        region->Rotation = Number(r, "rotation", at, 0);
        region->ScaleX = Number(r, "scaleX", at, 1);
        region->ScaleY = Number(r, "scaleY", at, 1);
        // The size has no default: both fields must be given, and zero or a negative number fails
        // below.
        region->Width = RequiredNumber(r, "width", at);
        region->Height = RequiredNumber(r, "height", at);
        if (region->Width <= 0) Fail(Member(at, "width"), "the width must be positive");
        if (region->Height <= 0) Fail(Member(at, "height"), "the height must be positive");
        region->Color = Color(r, "color", at, glm::vec4(1.0f));
        // Called once placement and size are filled in and checked; SkeletonMesh::Build later
        // reads the region's Corners.
        region->UpdateCorners();
        data_.Attachments.push_back(std::move(region));
        return data_.Attachments.back().get();
    }

    // One skin with the attachment is enough; the others may lack it. The path is rebuilt from
    // slot.Index, which works because it equals the slot's position in the JSON array.
    void CheckSetupAttachments(const std::string& path) const {
        for (const SlotData& slot : data_.Slots) {
            if (!slot.Attachment.empty() && !AnySkinHas(slot.Index, slot.Attachment)) {
                Fail(Member(Element(path, size_t(slot.Index)), "attachment"),
                     fmt::format("no skin has an attachment \"{}\" for slot \"{}\"",
                                 slot.Attachment, slot.Name));
            }
        }
    }

    // Accepts a single bone or a parent with its direct child, and stores all bones as indices.
    void ReadIkConstraints(const Json& constraints, const std::string& path) {
        ExpectArray(constraints, path);
        NameMap<int> names;
        for (size_t i = 0; i < constraints.size(); ++i) {
            const std::string at = Element(path, i);
            const Json& c = constraints[i];
            ExpectObject(c, at);
            AllowFields(c, at, {"name", "bones", "target", "mix", "bendPositive"});
            IkConstraintData ik;
            ik.Name = ToName(Require(c, "name", at), Member(at, "name"));
            // emplace reports false for a name already there, so one call both tests and records
            // it.
            if (!names.emplace(ik.Name, int(i)).second) {
                Fail(Member(at, "name"),
                     fmt::format("a second IK constraint named \"{}\"", ik.Name));
            }
            const std::string bonesPath = Member(at, "bones");
            const Json& bones = Require(c, "bones", at);
            ExpectArray(bones, bonesPath);
            if (bones.empty() || bones.size() > 2)
                Fail(bonesPath, "an IK constraint moves 1 or 2 bones");
            for (size_t b = 0; b < bones.size(); ++b) {
                ik.Bones.push_back(BoneIndex(bones[b], Element(bonesPath, b)));
            }
            // The size is tested first because Bones[1] exists only for a pair. A grandchild is
            // refused as well, since its Parent is the bone in between.
            if (ik.Bones.size() == 2 && data_.Bones[size_t(ik.Bones[1])].Parent != ik.Bones[0]) {
                Fail(Element(bonesPath, 1), "the second bone must be a child of the first");
            }
            const std::string targetPath = Member(at, "target");
            ik.Target = BoneIndex(Require(c, "target", at), targetPath);
            // Climbs from the target itself to its root, where Parent is negative. Meeting
            // Bones[0] means that moving the chain would move its own target. With upper, lower
            // and hand in a line, bones [upper, lower] and target hand, it visits hand, lower and
            // upper and fails. Testing Bones[0] covers the second bone too, as that is its child.
            for (int t = ik.Target; t >= 0; t = data_.Bones[size_t(t)].Parent) {
                if (t == ik.Bones[0])
                    Fail(targetPath, "the target may not hang below the bones it moves");
            }
            ik.Mix = Number(c, "mix", at, 1);
            if (ik.Mix < 0 || ik.Mix > 1) Fail(Member(at, "mix"), "the mix must lie in 0..1");
            ik.BendPositive = Boolean(c, "bendPositive", at, true);
            data_.IkConstraints.push_back(std::move(ik));
        }
    }

    void ReadAnimations(const Json& animations, const std::string& path) {
        ExpectObject(animations, path);
        for (const auto& [name, a] : animations.items()) {
            const std::string at = Member(path, name);
            if (name.empty()) Fail(at, "a name may not be empty");
            ExpectObject(a, at);
            AllowFields(a, at, {"duration", "bones", "slots"});
            Animation animation;
            animation.Name = name;
            // ForEachKey raises this while the timelines are read; without the reset a long
            // animation would stretch the ones after it.
            lastKeyTime_ = 0;
            if (const auto bones = a.find("bones"); bones != a.end()) {
                ReadBoneTimelines(*bones, Member(at, "bones"), animation);
            }
            if (const auto slots = a.find("slots"); slots != a.end()) {
                ReadSlotTimelines(*slots, Member(at, "slots"), animation);
            }
            // Must follow both timeline readers. With the last key at 1.5 s, no `duration` gives
            // 1.5, a duration of 2 is kept and 1 fails. An animation with neither keys nor
            // duration lasts 0.
            animation.Duration = lastKeyTime_;
            if (const auto duration = a.find("duration"); duration != a.end()) {
                animation.Duration = ToNumber(*duration, Member(at, "duration"));
                if (animation.Duration < lastKeyTime_) {
                    Fail(Member(at, "duration"),
                         fmt::format("the duration is shorter than the last key ({} s)",
                                     lastKeyTime_));
                }
            }
            data_.Animations.push_back(std::move(animation));
        }
    }

    // Makes one timeline for each property a bone animates. Times, Values and Curves grow
    // together, so the same position in each belongs to the same key.
    void ReadBoneTimelines(const Json& bones, const std::string& path, Animation& animation) {
        ExpectObject(bones, path);
        for (const auto& [boneName, timelines] : bones.items()) {
            const std::string at = Member(path, boneName);
            const auto found = bones_.find(boneName);
            if (found == bones_.end()) Fail(at, fmt::format("unknown bone \"{}\"", boneName));
            // The reference stays valid because ReadBones has finished and data_.Bones no longer
            // grows.
            const BoneData& bone = data_.Bones[size_t(found->second)];
            ExpectObject(timelines, at);
            AllowFields(timelines, at, {"rotate", "translate", "scale"});
            for (const auto& item : timelines.items()) {
                // Named copies: lambdas below use them, and clang cannot capture bindings.
                const std::string kind = item.key();
                const Json& keys = item.value();
                BoneTimeline timeline;
                timeline.Bone = bone.Index;
                const std::string keysPath = Member(at, kind);
                ForEachKey(
                    keys, keysPath, timeline.Times,
                    [&](const Json& key, const std::string& keyPath) {
                        // AllowFields has limited `kind` to three names, so the else branch sees
                        // only translate and scale. Property is set with every key, and ForEachKey
                        // refuses an empty array, so a stored timeline has it set.
                        if (kind == "rotate") {
                            timeline.Property = BoneProperty::Rotate;
                            AllowFields(key, keyPath, {"time", "angle", "curve"});
                            // An angle needs one number, so it goes in the first component and the
                            // second is 0.
                            timeline.Values.push_back({RequiredNumber(key, "angle", keyPath), 0});
                        } else {
                            const bool translate = kind == "translate";
                            timeline.Property =
                                translate ? BoneProperty::Translate : BoneProperty::Scale;
                            AllowFields(key, keyPath, {"time", "x", "y", "curve"});
                            // An axis left out takes the bone's setup value, not 0: with bone.X =
                            // 10, a translate key with only `y` = 5 stores (10, 5).
                            timeline.Values.push_back(
                                {Number(key, "x", keyPath, translate ? bone.X : bone.ScaleX),
                                 Number(key, "y", keyPath, translate ? bone.Y : bone.ScaleY)});
                        }
                        ReadCurve(key, keyPath, timeline.Curves);
                    });
                animation.BoneTimelines.push_back(std::move(timeline));
            }
        }
    }

    void ReadSlotTimelines(const Json& slots, const std::string& path, Animation& animation) {
        ExpectObject(slots, path);
        for (const auto& item : slots.items()) {
            // Named copies: lambdas below use them, and clang cannot capture bindings.
            const std::string slotName = item.key();
            const Json& timelines = item.value();
            const std::string at = Member(path, slotName);
            const int slot = SlotIndex(slotName, at);
            ExpectObject(timelines, at);
            AllowFields(timelines, at, {"attachment", "color"});
            if (const auto keys = timelines.find("attachment"); keys != timelines.end()) {
                SlotAttachmentTimeline timeline;
                timeline.Slot = slot;
                ForEachKey(
                    *keys, Member(at, "attachment"), timeline.Times,
                    [&](const Json& key, const std::string& keyPath) {
                        // `curve` is not allowed here, since a name cannot be blended between two
                        // keys.
                        AllowFields(key, keyPath, {"time", "name"});
                        // The field must be present even to clear the slot, which is written as
                        // null and stored as an empty string. ToName refuses empty names, so the
                        // two cannot be confused.
                        const Json& name = Require(key, "name", keyPath);
                        std::string attachment;
                        if (!name.is_null()) {
                            attachment = ToName(name, Member(keyPath, "name"));
                            // All skins are searched, because which one will be worn is not known
                            // while reading.
                            if (!AnySkinHas(slot, attachment)) {
                                Fail(Member(keyPath, "name"),
                                     fmt::format("no skin has an attachment \"{}\" for slot \"{}\"",
                                                 attachment, slotName));
                            }
                        }
                        timeline.Names.push_back(std::move(attachment));
                    });
                animation.AttachmentTimelines.push_back(std::move(timeline));
            }
            if (const auto keys = timelines.find("color"); keys != timelines.end()) {
                SlotColorTimeline timeline;
                timeline.Slot = slot;
                ForEachKey(*keys, Member(at, "color"), timeline.Times,
                           [&](const Json& key, const std::string& keyPath) {
                               AllowFields(key, keyPath, {"time", "color", "curve"});
                               timeline.Colors.push_back(ToColor(Require(key, "color", keyPath),
                                                                 Member(keyPath, "color")));
                               ReadCurve(key, keyPath, timeline.Curves);
                           });
                animation.ColorTimelines.push_back(std::move(timeline));
            }
        }
    }

    // Reads the key array at `path`: checks each key's time and hands the key to `readKey`.
    template <class ReadKey>
    void ForEachKey(const Json& keys, const std::string& path, std::vector<float>& times,
                    ReadKey&& readKey) {
        // `times` must come in empty, as the order check compares with its last entry.
        ExpectArray(keys, path);
        if (keys.empty()) Fail(path, "a timeline needs at least one key");
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string at = Element(path, i);
            ExpectObject(keys[i], at);
            // A missing time means 0, which suits an opening key; after a key at 0.5 it fails the
            // order check.
            const float time = Number(keys[i], "time", at, 0);
            if (time < 0) Fail(Member(at, "time"), "a time may not be negative");
            // Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 1, 0.5 fails at the third key.
            if (!times.empty() && time < times.back()) {
                Fail(Member(at, "time"), "keys must come in time order");
            }
            times.push_back(time);
            lastKeyTime_ = std::max(lastKeyTime_, time);
            // Must add one value for the time just pushed, or the timeline's arrays fall out of
            // step.
            readKey(keys[i], at);
        }
    }

    // Adds exactly one curve per key or throws, which keeps Curves aligned with Times. A key
    // without the field is linear.
    void ReadCurve(const Json& key, const std::string& path, KeyCurves& curves) const {
        const auto found = key.find("curve");
        if (found == key.end()) {
            curves.AddLinear();
            return;
        }
        const std::string at = Member(path, "curve");
        if (found->is_string()) {
            const std::string name = found->get<std::string>();
            if (name == "linear") {
                curves.AddLinear();
            } else if (name == "stepped") {
                curves.AddStepped();
            } else {
                Fail(at, fmt::format("unknown curve \"{}\" (linear, stepped or [x1, y1, x2, y2])",
                                     name));
            }
            return;
        }
        // An array of the wrong length is reported as "found an array", so the expected text
        // spells out the four numbers.
        Expect(*found, found->is_array() && found->size() == 4, at,
               "\"linear\", \"stepped\" or a bezier [x1, y1, x2, y2]");
        float c[4];
        for (size_t i = 0; i < 4; ++i) c[i] = ToNumber((*found)[i], Element(at, i));
        // Elements 0 and 2 are x1 and x2. With both in 0..1 the curve's x never runs backwards, so
        // each moment has a single y. The y values are not limited and may overshoot, such as y2 =
        // 1.5.
        for (size_t i : {0u, 2u}) {
            if (c[i] < 0 || c[i] > 1) Fail(Element(at, i), "a bezier's x must lie in 0..1");
        }
        curves.AddBezier(c[0], c[1], c[2], c[3]);
    }

    SkeletonData& data_;
    // Names to positions in data_.Bones and data_.Slots.
    NameMap<int> bones_, slots_;
    // Latest key time, in seconds, of the animation being read.
    float lastKeyTime_ = 0;
};

// Logs before the move, which may leave `error` empty.
SkeletonLoadResult Failure(std::string error) {
    Log::Error("{}", error);
    return {nullptr, std::move(error)};
}

}  // namespace

// Works in two stages, syntax and then content, each with its own form of message; only the second
// has a path to show.
SkeletonLoadResult ReadSkeletonJson(std::string_view text, std::string_view fileName) {
    Json root;
    try {
        // The last two arguments make syntax errors throw and let the text contain comments.
        root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The library's message opens with a bracketed id, as in "[json.exception.parse_error.101]
        // parse error at ...". Cutting through the first "] " leaves the readable part.
        std::string what = error.what();
        if (const size_t close = what.find("] "); close != std::string::npos)
            what.erase(0, close + 2);
        return Failure(fmt::format("{}: invalid JSON: {}", fileName, what));
    }
    auto data = std::make_shared<SkeletonData>();
    data->Name = std::string(fileName);
    try {
        Reader(*data).Read(root);
    } catch (const FormatError& error) {
        return Failure(fmt::format("{}: {}: {}", fileName, error.Path, error.Message));
    }
    return {std::move(data), {}};
}

// The path doubles as the asset's name and as the prefix of its errors.
SkeletonLoadResult LoadSkeletonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return Failure(fmt::format("{}: cannot open the file", file.string()));
    std::stringstream text;
    // An empty file leaves `text` empty, which the parser then rejects as invalid JSON.
    text << in.rdbuf();
    return ReadSkeletonJson(text.str(), file.string());
}

}  // namespace engine
