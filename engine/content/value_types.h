#pragma once
// The value types a reflected field can have: numbers, bools, strings, vectors, colours, enums,
// lists, references to nodes, components, templates and sprites, and records. Registry's
// ValueTypeFor<T>() picks the right one for a C++ field type.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/color.h"
#include "engine/content/sprite_ref.h"
#include "engine/content/struct_type.h"
#include "engine/content/template_ref.h"
#include "engine/content/value_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// --- plain values --------------------------------------------------------------------------

// Reads an integer in [min, max]; a float with no fraction counts as an integer.
// `signedOut` holds it when it fits int64, `unsignedOut` when it is not negative.
bool ReadInteger(const Json& json, CompileContext& context, int64_t min, uint64_t max,
                 int64_t& signedOut, uint64_t& unsignedOut);

// The range of an integer type as ReadInteger takes it.
template <class T>
constexpr int64_t MinOf() {
    return int64_t(std::numeric_limits<T>::min());
}
template <class T>
constexpr uint64_t MaxOf() {
    return uint64_t(std::numeric_limits<T>::max());
}

template <class T>
class IntType final : public ValueType {
public:
    explicit IntType(std::string name) : ValueType(FieldKind::Int, std::move(name)) {}

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        int64_t s = 0;
        uint64_t u = 0;
        if (!ReadInteger(json, context, MinOf<T>(), MaxOf<T>(), s, u)) return nullptr;
        return std::make_shared<ConstantValue<T>>(std::is_signed_v<T> ? T(s) : T(u));
    }
    Json Write(const void* address, const WriteContext&) const override {
        return *static_cast<const T*>(address);
    }
};

template <class T>
class FloatType final : public ValueType {
public:
    explicit FloatType(std::string name) : ValueType(FieldKind::Float, std::move(name)) {}

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        if (!json.is_number()) {
            context.Error("expected a number, got " + DescribeJson(json));
            return nullptr;
        }
        return std::make_shared<ConstantValue<T>>(json.get<T>());
    }
    Json Write(const void* address, const WriteContext&) const override {
        return *static_cast<const T*>(address);
    }
};

class BoolType final : public ValueType {
public:
    BoolType() : ValueType(FieldKind::Bool, "bool") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

class StringType final : public ValueType {
public:
    StringType() : ValueType(FieldKind::String, "string") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

// Reads [x, y, ...] with `count` numbers (or `count - 1` when `shortOk`, the last one then 0).
bool ReadFloats(const Json& json, CompileContext& context, float* out, int count, bool shortOk);

// glm::vec2, vec3 (which also accepts [x, y], z = 0) and vec4.
template <int N>
class VecType final : public ValueType {
public:
    using Vec = glm::vec<N, float>;
    VecType()
        : ValueType(N == 2   ? FieldKind::Vec2
                    : N == 3 ? FieldKind::Vec3
                             : FieldKind::Vec4,
                    "vec" + std::to_string(N)) {}

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        Vec v(0.0f);
        if (!ReadFloats(json, context, &v[0], N, N == 3)) return nullptr;
        return std::make_shared<ConstantValue<Vec>>(v);
    }
    Json Write(const void* address, const WriteContext&) const override {
        const Vec& v = *static_cast<const Vec*>(address);
        Json out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
};

// [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
class ColorType final : public ValueType {
public:
    ColorType() : ValueType(FieldKind::Color, "color") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

// "Prefabs2/7" or null.
class TemplateRefType final : public ValueType {
public:
    TemplateRefType() : ValueType(FieldKind::TemplateRef, "template") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

// "pictures/cup.svg", {"picture": ..., "region": [x, y, width, height]} or null.
class SpriteRefType final : public ValueType {
public:
    SpriteRefType() : ValueType(FieldKind::SpriteRef, "sprite") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

// --- enums ---------------------------------------------------------------------------------

// A registered enum: its names, and integers of its underlying type.
class EnumType : public ValueType {
public:
    EnumType(std::string name, std::vector<std::pair<std::string, int64_t>> values, int64_t min,
             uint64_t max);
    std::vector<std::string> EnumNames() const override;

protected:
    // Reads a name or an integer.
    bool Read(const Json& json, CompileContext& context, int64_t& out) const;
    // The name of `value`, or the integer when it has none.
    Json WriteNumber(int64_t value) const;

private:
    std::vector<std::pair<std::string, int64_t>> values_;
    int64_t min_;
    uint64_t max_;
};

template <class E>
class EnumValueType final : public EnumType {
public:
    using Underlying = std::underlying_type_t<E>;
    EnumValueType(std::string name, std::vector<std::pair<std::string, int64_t>> values)
        : EnumType(std::move(name), std::move(values), MinOf<Underlying>(), MaxOf<Underlying>()) {}

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        int64_t value = 0;
        if (!Read(json, context, value)) return nullptr;
        return std::make_shared<ConstantValue<E>>(static_cast<E>(value));
    }
    Json Write(const void* address, const WriteContext&) const override {
        return WriteNumber(int64_t(static_cast<Underlying>(*static_cast<const E*>(address))));
    }
};

// --- lists ---------------------------------------------------------------------------------

// std::vector<E>. A bad element keeps its default value, so the others keep their places.
template <class E>
class ListType final : public ValueType {
public:
    explicit ListType(const ValueType& element)
        : ValueType(FieldKind::List, "list of " + element.Name()), element_(element) {}

    const ValueType* Element() const override { return &element_; }

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        if (!json.is_array()) {
            context.Error("expected an array, got " + DescribeJson(json));
            return nullptr;
        }
        Items items;
        bool constant = true;
        for (size_t i = 0; i < json.size(); ++i) {
            CompileContext::Step step(context, i);
            items.push_back(element_.Compile(json[i], context));
            if (items.back() && !items.back()->IsConstant()) constant = false;
        }
        if (!constant) return std::make_shared<ListValue>(std::move(items));
        std::vector<E> list;
        Fill(items, list, {});
        return std::make_shared<ConstantValue<std::vector<E>>>(std::move(list));
    }

    Json Write(const void* address, const WriteContext& context) const override {
        Json out = Json::array();
        for (const E& element : *static_cast<const std::vector<E>*>(address))
            out.push_back(element_.Write(&element, context));
        return out;
    }

private:
    using Items = std::vector<std::shared_ptr<const Value>>;

    // Each element goes through a local E, which also serves std::vector<bool>.
    static void Fill(const Items& items, std::vector<E>& list, const ApplyContext& context) {
        list.clear();
        list.reserve(items.size());
        for (const auto& item : items) {
            E element{};
            if (item) item->Apply(&element, context);
            list.push_back(std::move(element));
        }
    }

    class ListValue final : public Value {
    public:
        explicit ListValue(Items items) : items_(std::move(items)) {}
        void Apply(void* address, const ApplyContext& context) const override {
            Fill(items_, *static_cast<std::vector<E>*>(address), context);
        }
        bool IsConstant() const override { return false; }

    private:
        Items items_;
    };

    const ValueType& element_;
};

// --- references to nodes and components ---------------------------------------------------

// Handle<Node>: a path from the file's root ("." the root, "Bottom", "Base/Seat") or null.
class NodeRefType final : public ValueType {
public:
    NodeRefType() : ValueType(FieldKind::NodeRef, "reference to a node") {}
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;
};

// The path of `node` from `root` ("." for the root itself); empty when it is not below root.
std::string PathFromRoot(const Node& node, const Node* root);

// Splits "Type" or "Type[k]" into the type name and k (0 when absent); false when k is malformed.
bool ParseComponentName(std::string_view text, std::string_view& name, int& ordinal);

// Handle<T> to a component: "node path:Type" or "node path:Type[k]" (the k-th of that type on
// the node, from 0), or null.
class ComponentRefTypeBase : public ValueType {
public:
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;

protected:
    explicit ComponentRefTypeBase(std::type_index target);
    // A component of `type` fits the field.
    virtual bool Accepts(const ComponentType& type) const = 0;
    virtual std::shared_ptr<const Value> MakeValue(int componentIndex) const = 0;
    virtual std::shared_ptr<const Value> MakeNull() const = 0;
    virtual const Component* Target(const void* address) const = 0;
};

template <class T>
class ComponentRefType final : public ComponentRefTypeBase {
public:
    ComponentRefType() : ComponentRefTypeBase(typeid(T)) {}

protected:
    bool Accepts(const ComponentType& type) const override {
        if (type.CppType() == typeid(T)) return true;
        // A thrown pointer is caught as a pointer to any public, unambiguous base.
        try {
            type.ThrowNullPointer();
        } catch (const T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
    std::shared_ptr<const Value> MakeValue(int componentIndex) const override {
        return std::make_shared<RefValue>(componentIndex);
    }
    std::shared_ptr<const Value> MakeNull() const override {
        return std::make_shared<ConstantValue<Handle<T>>>(Handle<T>());
    }
    const Component* Target(const void* address) const override {
        return static_cast<const Handle<T>*>(address)->Get();
    }

private:
    class RefValue final : public Value {
    public:
        explicit RefValue(int index) : index_(index) {}
        void Apply(void* address, const ApplyContext& context) const override {
            // Accepts() checked when the content was loaded that the component is a T.
            *static_cast<Handle<T>*>(address) =
                Handle<T>(static_cast<T*>(context.Components[index_]));
        }
        bool IsConstant() const override { return false; }

    private:
        int index_;
    };
};

// --- records -------------------------------------------------------------------------------

using CompiledFields = std::vector<std::pair<const FieldInfo*, std::shared_ptr<const Value>>>;

// Reads an object of `type`'s fields; unknown and bad fields are reported and left out.
CompiledFields CompileFields(const StructType& type, const Json& json, CompileContext& context);
// Applies compiled fields to `owner`, an object of the type they were compiled for.
void ApplyFields(const CompiledFields& fields, void* owner, const ApplyContext& context);
// Every field of `owner` as an object.
Json WriteFields(const StructType& type, const void* owner, const WriteContext& context);

// A record held by value. Fields left out of the JSON keep the value they had, so an override
// can change one field of a record.
class RecordType final : public ValueType {
public:
    explicit RecordType(const StructType& type)
        : ValueType(FieldKind::Record, type.Name()), type_(type) {}
    const StructType* Struct() const override { return &type_; }
    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override;
    Json Write(const void* address, const WriteContext& context) const override;

private:
    const StructType& type_;
};

// A record held by std::shared_ptr: null, or an object from which every instance gets its own
// new record; like a record held by value, fields left out keep the value they had.
template <class R>
class SharedRecordType final : public ValueType {
public:
    explicit SharedRecordType(const StructType& type)
        : ValueType(FieldKind::Record, type.Name()), type_(type) {}
    const StructType* Struct() const override { return &type_; }

    std::shared_ptr<const Value> Compile(const Json& json, CompileContext& context) const override {
        if (json.is_null()) return std::make_shared<ConstantValue<std::shared_ptr<R>>>(nullptr);
        if (!json.is_object()) {
            context.Error("expected an object or null, got " + DescribeJson(json));
            return nullptr;
        }
        return std::make_shared<NewRecord>(CompileFields(type_, json, context));
    }
    Json Write(const void* address, const WriteContext& context) const override {
        const auto& record = *static_cast<const std::shared_ptr<R>*>(address);
        return record ? WriteFields(type_, record.get(), context) : Json();
    }

private:
    class NewRecord final : public Value {
    public:
        explicit NewRecord(CompiledFields fields) : fields_(std::move(fields)) {}
        void Apply(void* address, const ApplyContext& context) const override {
            // A copy of what the field holds (the template's record, or the class default), so an
            // override changes only the fields it names and every instance keeps its own record.
            const auto& held = *static_cast<const std::shared_ptr<R>*>(address);
            auto record = held ? std::make_shared<R>(*held) : std::make_shared<R>();
            ApplyFields(fields_, record.get(), context);
            *static_cast<std::shared_ptr<R>*>(address) = std::move(record);
        }
        // Never shared between instances.
        bool IsConstant() const override { return false; }

    private:
        CompiledFields fields_;
    };

    const StructType& type_;
};

}  // namespace engine
