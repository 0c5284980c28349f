/*
 * Holds the rules for turning content JSON into C++ values and back, one kind of value at a time.
 * Compile checks the JSON once and returns a Value that can be applied to many objects, or reports
 * an error and returns null. Plain values are stored as constants, while node and component
 * references are stored as indices that are looked up in the instance being built. Records tie the
 * rest together: they compile, apply and write their fields through the fields' own types, so
 * records can nest.
 */
#include "engine/content/value_types.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/content/resource_paths.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

// --- plain values --------------------------------------------------------------------------

bool ReadInteger(const Json& json, CompileContext& context, int64_t min, uint64_t max,
                 int64_t& signedOut, uint64_t& unsignedOut) {
    // Sign and magnitude are kept apart so that one comparison covers the whole span from the
    // lowest int64_t to the highest uint64_t, which no single integer type here can hold.
    bool negative = false;
    uint64_t magnitude = 0;  // |value|
    // The unsigned test has to come first: is_number_integer is also true for unsigned numbers,
    // and reading one above the int64_t range as signed would change its value.
    if (json.is_number_unsigned()) {
        magnitude = json.get<uint64_t>();
    } else if (json.is_number_integer()) {
        const int64_t v = json.get<int64_t>();
        negative = v < 0;
        // Negating in unsigned arithmetic avoids signed overflow for the lowest int64_t, whose
        // magnitude 2^63 does not fit in int64_t.
        magnitude = negative ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // Whole numbers written as floats are accepted, so 3.0 passes and 3.5 does not. The bound
        // is 2^64, since converting a larger double to uint64_t is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) >= 18446744073709551616.0) {
            context.Error("expected an integer, got " + DescribeJson(json));
            return false;
        }
        negative = d < 0;
        magnitude = uint64_t(std::fabs(d));
    } else {
        context.Error("expected an integer, got " + DescribeJson(json));
        return false;
    }
    // For a range of -128 to 127 this is 128, so -128 passes and -129 is refused. With a minimum
    // of 0 every negative number fails.
    const uint64_t minMagnitude = min < 0 ? uint64_t(0) - uint64_t(min) : 0;
    if ((negative && magnitude > minMagnitude) || (!negative && magnitude > max)) {
        context.Error(fmt::format("{}{} is out of range ({} to {})", negative ? "-" : "", magnitude,
                                  min, max));
        return false;
    }
    // The caller picks the output that suits its type. For -5 they are -5 and 0, for 200 both are
    // 200; a magnitude above the int64_t range is meaningful in unsignedOut alone.
    signedOut = negative ? int64_t(uint64_t(0) - magnitude) : int64_t(magnitude);
    unsignedOut = negative ? 0 : magnitude;
    return true;
}

std::shared_ptr<const Value> BoolType::Compile(const Json& json, CompileContext& context) const {
    if (!json.is_boolean()) {
        context.Error("expected true or false, got " + DescribeJson(json));
        return nullptr;
    }
    return std::make_shared<ConstantValue<bool>>(json.get<bool>());
}

Json BoolType::Write(const void* address, const WriteContext&) const {
    return *static_cast<const bool*>(address);
}

std::shared_ptr<const Value> StringType::Compile(const Json& json, CompileContext& context) const {
    if (!json.is_string()) {
        context.Error("expected a string, got " + DescribeJson(json));
        return nullptr;
    }
    return std::make_shared<ConstantValue<std::string>>(json.get<std::string>());
}

Json StringType::Write(const void* address, const WriteContext&) const {
    return *static_cast<const std::string*>(address);
}

// Reads `count` numbers, or one fewer when `shortOk` is set. In the short case the last element of
// `out` is not written, so the caller must have given it a value. Nothing is written on failure,
// because all elements are checked before the first is stored.
bool ReadFloats(const Json& json, CompileContext& context, float* out, int count, bool shortOk) {
    const bool sizeOk = json.is_array() && (json.size() == size_t(count) ||
                                            (shortOk && json.size() == size_t(count - 1)));
    bool numbers = sizeOk;
    // Starting from sizeOk keeps the loop from indexing JSON that is not an array.
    for (size_t i = 0; numbers && i < json.size(); ++i) numbers = json[i].is_number();
    if (!numbers) {
        std::string expected = shortOk ? fmt::format("{} or {} numbers", count - 1, count)
                                       : fmt::format("{} numbers", count);
        context.Error(fmt::format("expected an array of {}, got {}", expected,
                                  json.is_array() ? json.dump() : DescribeJson(json)));
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) out[i] = json[i].get<float>();
    return true;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The accepted lengths leave 6 or 8 digits after '#', so reading in pairs cannot run past the end.
// "#FF8000" gives 1, 128/255 (about 0.5) and 0, with alpha left at 1. `color` is changed only on
// success.
bool ParseHexColor(std::string_view text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = float(high * 16 + low) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

std::shared_ptr<const Value> ColorType::Compile(const Json& json, CompileContext& context) const {
    Color color;
    if (json.is_string()) {
        if (ParseHexColor(json.get_ref<const std::string&>(), color))
            return std::make_shared<ConstantValue<Color>>(color);
    } else if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < json.size() && ok; ++i) {
            // The type test must stay in front, since get<float> throws on a value that is not a
            // number.
            ok = json[i].is_number() && json[i].get<float>() >= 0 && json[i].get<float>() <= 1;
            if (ok) channels[i] = json[i].get<float>();
        }
        if (ok) {
            color = {channels[0], channels[1], channels[2], channels[3]};
            return std::make_shared<ConstantValue<Color>>(color);
        }
    }
    // Bad hex text, a wrong array size, a channel out of range and a wrong JSON type all fall
    // through to this one message.
    context.Error(
        "expected a color: [r, g, b, a] with channels 0 to 1, or \"#RRGGBB\" or "
        "\"#RRGGBBAA\", got " +
        (json.is_string() || json.is_array() ? json.dump() : DescribeJson(json)));
    return nullptr;
}

Json ColorType::Write(const void* address, const WriteContext&) const {
    const Color& c = *static_cast<const Color*>(address);
    return Json::array({c.R, c.G, c.B, c.A});
}

// Checks the path but does not load the template, which waits for TemplateRef::Get. Two templates
// can therefore refer to each other without compiling one inside the other. An empty string gives
// an empty reference, as null does.
std::shared_ptr<const Value> TemplateRefType::Compile(const Json& json,
                                                      CompileContext& context) const {
    if (json.is_null()) return std::make_shared<ConstantValue<TemplateRef>>(TemplateRef());
    if (!json.is_string()) {
        context.Error("expected a template resource path or null, got " + DescribeJson(json));
        return nullptr;
    }
    const std::string& path = json.get_ref<const std::string&>();
    std::string why;
    if (!path.empty() && !ResourcePaths::IsValid(path, &why)) {
        context.Error("\"" + path + "\": " + why);
        return nullptr;
    }
    return std::make_shared<ConstantValue<TemplateRef>>(TemplateRef(path, context.Library()));
}

Json TemplateRefType::Write(const void* address, const WriteContext&) const {
    const TemplateRef& ref = *static_cast<const TemplateRef*>(address);
    return ref.Empty() ? Json() : Json(ref.Path());
}

std::shared_ptr<const Value> SpriteRefType::Compile(const Json& json,
                                                    CompileContext& context) const {
    SpriteRef sprite;
    if (json.is_string()) {
        sprite.Picture = json.get<std::string>();
    } else if (json.is_object()) {
        bool ok = true;
        // The loop goes on after a bad key so that one pass reports every problem in the sprite.
        for (const auto& [key, value] : json.items()) {
            CompileContext::Step step(context, key);
            if (key == "picture") {
                if (value.is_string()) {
                    sprite.Picture = value.get<std::string>();
                } else {
                    context.Error("expected a picture path, got " + DescribeJson(value));
                    ok = false;
                }
            } else if (key == "region") {
                float r[4];
                if (ReadFloats(value, context, r, 4, false)) {
                    sprite.Region = SpriteRegion{r[0], r[1], r[2], r[3]};
                } else {
                    ok = false;
                }
            } else {
                // Unlike a bad picture or region, an unknown key is reported without clearing
                // `ok`, so the sprite is still compiled from the keys that are understood.
                context.Error("unknown key '" + key + "' of a sprite (picture, region)");
            }
        }
        if (!ok) return nullptr;
        // Tested after `ok`, so a picture of the wrong type does not draw a second error about a
        // missing one.
        if (sprite.Picture.empty()) {
            context.Error("a sprite needs a \"picture\"");
            return nullptr;
        }
    } else if (!json.is_null()) {
        context.Error(
            "expected a picture path, {\"picture\": ..., \"region\": [x, y, w, h]} or "
            "null, got " +
            DescribeJson(json));
        return nullptr;
    }
    return std::make_shared<ConstantValue<SpriteRef>>(std::move(sprite));
}

Json SpriteRefType::Write(const void* address, const WriteContext&) const {
    const SpriteRef& sprite = *static_cast<const SpriteRef*>(address);
    if (sprite.Empty()) return nullptr;
    if (!sprite.Region) return sprite.Picture;
    const SpriteRegion& r = *sprite.Region;
    // The JSON library reads a braced list of pairs that start with strings as an object, and the
    // four plain numbers as an array, which gives the same form that Compile accepts.
    return {{"picture", sprite.Picture}, {"region", {r.X, r.Y, r.Width, r.Height}}};
}

// --- enums ---------------------------------------------------------------------------------

EnumType::EnumType(std::string name, std::vector<std::pair<std::string, int64_t>> values,
                   int64_t min, uint64_t max)
    : ValueType(FieldKind::Enum, std::move(name)),
      values_(std::move(values)),
      min_(min),
      max_(max) {}

std::vector<std::string> EnumType::EnumNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values_) names.push_back(name);
    return names;
}

// Names must match exactly, case included. A number needs to fit the range but need not belong to
// a registered name, so values without a name can be read too.
bool EnumType::Read(const Json& json, CompileContext& context, int64_t& out) const {
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        for (const auto& [valueName, value] : values_) {
            if (valueName == name) {
                out = value;
                return true;
            }
        }
        std::string known;
        for (const auto& [valueName, value] : values_)
            known += (known.empty() ? "" : ", ") + valueName;
        context.Error(fmt::format("unknown {} \"{}\" (known: {})", Name(), name, known));
        return false;
    }
    if (json.is_number()) {
        uint64_t unused = 0;
        return ReadInteger(json, context, min_, max_, out, unused);
    }
    context.Error(
        fmt::format("expected a {} name or an integer, got {}", Name(), DescribeJson(json)));
    return false;
}

// When several names share a value, the one registered first is written. A value without a name is
// written as its number, which Read accepts.
Json EnumType::WriteNumber(int64_t value) const {
    for (const auto& [name, v] : values_) {
        if (v == value) return name;
    }
    return value;
}

// --- references ----------------------------------------------------------------------------

namespace {

// Holds an index instead of a node, so one compiled value serves every instance: each supplies its
// own Nodes array, which must be laid out as it was when the file was compiled.
class NodeRefValue final : public Value {
public:
    explicit NodeRefValue(int index) : index_(index) {}
    void Apply(void* address, const ApplyContext& context) const override {
        *static_cast<Handle<Node>*>(address) = Handle<Node>(context.Nodes[index_]);
    }
    bool IsConstant() const override { return false; }

private:
    int index_;
};

}  // namespace

// Climbs from `node` to `root`, putting names in front as it goes. A node Hand under Arm under the
// root gives "Arm/Hand", without the root's own name, and the root itself gives ".". The result is
// empty when `root` is not met on the way up, which includes a null `root`; callers take that as
// outside the tree.
std::string PathFromRoot(const Node& node, const Node* root) {
    if (&node == root) return ".";
    std::string path;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (n == root) return path;
        path = path.empty() ? n->Name : n->Name + "/" + path;
    }
    return {};
}

std::shared_ptr<const Value> NodeRefType::Compile(const Json& json, CompileContext& context) const {
    if (json.is_null()) return std::make_shared<ConstantValue<Handle<Node>>>(Handle<Node>());
    if (!json.is_string()) {
        context.Error("expected a node path or null, got " + DescribeJson(json));
        return nullptr;
    }
    // A record read through RecordFromJson has no resolver. Null was handled above, so it remains
    // valid there.
    if (!context.Resolver()) {
        context.Error("node references are only possible in templates and scenes");
        return nullptr;
    }
    std::string error;
    const int index = context.Resolver()->ResolveNode(json.get_ref<const std::string&>(), error);
    if (index < 0) {
        context.Error(error);
        return nullptr;
    }
    return std::make_shared<NodeRefValue>(index);
}

Json NodeRefType::Write(const void* address, const WriteContext& context) const {
    const Node* node = static_cast<const Handle<Node>*>(address)->Get();
    if (!node) return nullptr;
    std::string path = PathFromRoot(*node, context.Root);
    if (path.empty()) {
        Log::Warning("content: a reference to the node '{}' outside the tree is written as null",
                     node->Name);
        return nullptr;
    }
    return path;
}

// Splits "Door[2]" into "Door" and 2; plain "Door" gets ordinal 0, and "Door[]" or a missing
// bracket fails. `name` is a view into `text`, so it must not outlive it.
bool ParseComponentName(std::string_view text, std::string_view& name, int& ordinal) {
    ordinal = 0;
    const size_t open = text.find('[');
    name = text.substr(0, open);
    if (open == std::string_view::npos) return true;
    const std::string_view digits = text.substr(open + 1);
    if (digits.size() < 2 || digits.back() != ']') return false;
    int value = 0;
    for (char c : digits.substr(0, digits.size() - 1)) {
        // The limit is tested before the multiplication, so the largest result is 100000 * 10 + 9
        // = 1000009 and the int cannot overflow.
        if (c < '0' || c > '9' || value > 100000) return false;
        value = value * 10 + (c - '0');
    }
    ordinal = value;
    return true;
}

namespace {

// Runs while the reference type is constructed, and the name is kept from then on. If the target
// is not registered by that time, messages go on saying "a component".
std::string TargetName(std::type_index target) {
    const ComponentType* type = Registry::Instance().FindComponent(target);
    return "reference to " + (type ? type->Name() : std::string("a component"));
}

}  // namespace

ComponentRefTypeBase::ComponentRefTypeBase(std::type_index target)
    : ValueType(FieldKind::ComponentRef, TargetName(target)) {}

// Splits at the last colon, so node names may contain colons themselves. "Body/Arm:Hinge[1]"
// becomes the path "Body/Arm", the type Hinge and ordinal 1. An empty path is refused. The type is
// checked before the resolver is needed, so a misspelled type is named even where references
// cannot be resolved.
std::shared_ptr<const Value> ComponentRefTypeBase::Compile(const Json& json,
                                                           CompileContext& context) const {
    if (json.is_null()) return MakeNull();
    const size_t colon =
        json.is_string() ? json.get_ref<const std::string&>().rfind(':') : std::string::npos;
    if (colon == std::string::npos || colon == 0) {
        context.Error("expected \"node path:ComponentType\" or null, got " +
                      (json.is_string() ? json.dump() : DescribeJson(json)));
        return nullptr;
    }
    const std::string& text = json.get_ref<const std::string&>();
    const std::string_view nodePath = std::string_view(text).substr(0, colon);
    std::string_view typeName;
    int ordinal = 0;
    if (!ParseComponentName(std::string_view(text).substr(colon + 1), typeName, ordinal)) {
        context.Error("bad component index in " + json.dump() + " (write \"Node:Type[1]\")");
        return nullptr;
    }
    const ComponentType* type = Registry::Instance().FindComponent(typeName);
    if (!type) {
        context.Error("unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    if (!Accepts(*type)) {
        context.Error("a " + type->Name() + " does not fit a " + Name());
        return nullptr;
    }
    if (!context.Resolver()) {
        context.Error("component references are only possible in templates and scenes");
        return nullptr;
    }
    std::string error;
    const int index = context.Resolver()->ResolveComponent(nodePath, *type, ordinal, error);
    if (index < 0) {
        context.Error(error);
        return nullptr;
    }
    return MakeValue(index);
}

Json ComponentRefTypeBase::Write(const void* address, const WriteContext& context) const {
    const Component* target = Target(address);
    if (!target) return nullptr;
    const ComponentType* type = Registry::Instance().TypeOf(*target);
    const std::string path = PathFromRoot(target->GetNode(), context.Root);
    if (!type || path.empty()) {
        Log::Warning("content: a reference to a component on '{}' that is {} is written as null",
                     target->GetNode().Name, type ? "outside the tree" : "not registered");
        return nullptr;
    }
    // Counts components of exactly the same class that stand before the target on its node. The
    // second Hinge on Arm becomes "Arm:Hinge[1]"; the first gets no index, because
    // ParseComponentName reads a missing one as 0.
    int ordinal = 0;
    for (const auto& c : target->GetNode().Components()) {
        if (c.get() == target) break;
        if (typeid(*c) == typeid(*target)) ++ordinal;
    }
    std::string text = path + ":" + type->Name();
    if (ordinal > 0) text += "[" + std::to_string(ordinal) + "]";
    return text;
}

// --- records -------------------------------------------------------------------------------

CompiledFields CompileFields(const StructType& type, const Json& json, CompileContext& context) {
    // Fields that do not compile are reported and left out while the others are kept, so a single
    // mistake does not lose the whole object. The result points at the type's FieldInfo entries,
    // which must outlive it.
    CompiledFields fields;
    if (!json.is_object()) {
        context.Error("expected an object of " + type.Name() + " fields, got " +
                      DescribeJson(json));
        return fields;
    }
    for (const auto& [name, value] : json.items()) {
        // The step has to live until the field is compiled, so that errors from nested values
        // carry the full path.
        CompileContext::Step step(context, name);
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            context.Error(type.Name() + " has no field '" + name + "'");
            continue;
        }
        if (auto compiled = field->Type->Compile(value, context))
            fields.emplace_back(field, std::move(compiled));
    }
    return fields;
}

// Writes just the fields that were compiled; others in the object keep their values. `owner` must
// point to the type the fields were registered for, as Address works on an untyped pointer.
void ApplyFields(const CompiledFields& fields, void* owner, const ApplyContext& context) {
    for (const auto& [field, value] : fields) value->Apply(field->Address(owner), context);
}

// The const_cast is there because Address takes a mutable pointer; Write gets the field back as
// const.
Json WriteFields(const StructType& type, const void* owner, const WriteContext& context) {
    Json out = Json::object();
    for (const FieldInfo& field : type.Fields())
        out[field.Name] = field.Type->Write(field.Address(const_cast<void*>(owner)), context);
    return out;
}

namespace {

// Applies field by field, so a record that names two of its fields leaves the rest of the target
// as it was, whereas a ConstantValue replaces the whole object. One reference anywhere inside,
// even in a nested record, makes the record depend on the instance; a record without compiled
// fields counts as constant.
class RecordValue final : public Value {
public:
    explicit RecordValue(CompiledFields fields) : fields_(std::move(fields)) {
        for (const auto& [field, value] : fields_) constant_ = constant_ && value->IsConstant();
    }
    void Apply(void* address, const ApplyContext& context) const override {
        ApplyFields(fields_, address, context);
    }
    bool IsConstant() const override { return constant_; }

private:
    CompiledFields fields_;
    bool constant_ = true;
};

}  // namespace

// Tests for an object itself because CompileFields answers other JSON with an empty list, which
// would look like a valid empty record. Errors in single fields do not make the result null.
std::shared_ptr<const Value> RecordType::Compile(const Json& json, CompileContext& context) const {
    if (!json.is_object()) {
        context.Error("expected an object of " + type_.Name() + " fields, got " +
                      DescribeJson(json));
        return nullptr;
    }
    return std::make_shared<RecordValue>(CompileFields(type_, json, context));
}

Json RecordType::Write(const void* address, const WriteContext& context) const {
    return WriteFields(type_, address, context);
}

}  // namespace engine
