#pragma once
// The registry of component types, records and enums with their reflected public fields, under
// the names content uses. Each type registers itself from its own .cpp with a static
// initialiser (the libraries are linked whole, so these survive the linker):
//
//   static const bool registered = engine::RegisterComponent<MoveControl>("MoveControl",
//       [](auto& type) {
//           engine::Inherit<MavuFunction>(type)  // the registered fields of a base class
//               .Field("Speed", &MoveControl::Speed)
//               .Field("Mode", &MoveControl::Mode);
//       });
//   static const bool modes = engine::RegisterEnum<MoveControl::MoveMode>(
//       "MoveControl.MoveMode", {{"TimeReach", MoveControl::MoveMode::TimeReach}});
//   static const bool record = engine::RegisterRecord<ObjectSaveData>("ObjectSaveData",
//       [](auto& type) { type.Field("x", &ObjectSaveData::x).Field("y", &ObjectSaveData::y); });
//
// The describe functions run on first use, after every static registration, so a field may name
// an enum or record registered later in the same file or in another one.
//
// Field types: bool; every integer type; float, double; std::string; glm::vec2/vec3/vec4;
// Color; registered enums; registered records (by value or std::shared_ptr); SpriteRef;
// TemplateRef; Handle<Node>; Handle<T> of a component type; std::vector of any of these.
#include <glm/glm.hpp>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/struct_type.h"
#include "engine/content/value_types.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

class Registry {
public:
    static Registry& Instance();

    // The component type registered under `name` (or for the C++ type `type`), or null.
    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    // The registered type of `component`'s run-time class, or null.
    const ComponentType* TypeOf(const Component& component) const;
    // Every registered component type, by name.
    std::vector<const ComponentType*> Components() const;

    // The record type registered under `name` (or for `type`), or null.
    const StructType* FindRecord(std::string_view name) const;
    const StructType* FindRecord(std::type_index type) const;
    // The value type of a record held by value, or null when `type` is no registered record.
    const ValueType* RecordValueType(std::type_index type) const;

    // The enum type registered under `name` (or for `type`), or null.
    const ValueType* FindEnum(std::string_view name) const;
    const ValueType* FindEnum(std::type_index type) const;

    // Registration (RegisterComponent, RegisterRecord, RegisterEnum): false, with an error, when
    // the name or the C++ type is registered already.
    bool AddComponent(std::unique_ptr<ComponentType> type);
    bool AddRecord(std::unique_ptr<StructType> type);
    bool AddEnum(std::type_index cppType, std::unique_ptr<ValueType> type);

private:
    Registry() = default;
    struct Record {
        std::unique_ptr<StructType> Type;
        std::unique_ptr<RecordType> Value;
    };

    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> components_;
    std::unordered_map<std::type_index, const ComponentType*> componentsByType_;
    std::map<std::string, Record, std::less<>> records_;
    std::unordered_map<std::type_index, const Record*> recordsByType_;
    std::map<std::string, std::unique_ptr<ValueType>, std::less<>> enums_;
    std::unordered_map<std::type_index, const ValueType*> enumsByType_;
};

// The shared instance of a built-in value type (every kind except Int, Float, Vec*, Enum, List,
// ComponentRef and Record).
const ValueType& BuiltinType(FieldKind kind);

namespace detail {
template <class>
inline constexpr bool kAlwaysFalse = false;
template <class>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
}  // namespace detail

// The value type for fields of C++ type M; null when M is an enum or record nobody registered.
template <class M>
const ValueType* ValueTypeFor() {
    if constexpr (std::is_same_v<M, bool>) {
        return &BuiltinType(FieldKind::Bool);
    } else if constexpr (std::is_enum_v<M>) {
        return Registry::Instance().FindEnum(typeid(M));
    } else if constexpr (std::is_integral_v<M>) {
        static const IntType<M> type((std::is_signed_v<M> ? "int" : "uint") +
                                     std::to_string(sizeof(M) * 8));
        return &type;
    } else if constexpr (std::is_floating_point_v<M>) {
        static const FloatType<M> type(sizeof(M) == sizeof(float) ? "float" : "double");
        return &type;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return &BuiltinType(FieldKind::String);
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        static const VecType<2> type;
        return &type;
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        static const VecType<3> type;
        return &type;
    } else if constexpr (std::is_same_v<M, glm::vec4>) {
        static const VecType<4> type;
        return &type;
    } else if constexpr (std::is_same_v<M, Color>) {
        return &BuiltinType(FieldKind::Color);
    } else if constexpr (std::is_same_v<M, SpriteRef>) {
        return &BuiltinType(FieldKind::SpriteRef);
    } else if constexpr (std::is_same_v<M, TemplateRef>) {
        return &BuiltinType(FieldKind::TemplateRef);
    } else if constexpr (std::is_same_v<M, Handle<Node>>) {
        return &BuiltinType(FieldKind::NodeRef);
    } else if constexpr (detail::IsHandle<M>::value) {
        using T = typename detail::IsHandle<M>::Target;
        static_assert(std::is_base_of_v<Component, T>, "handles to nodes or components only");
        static const ComponentRefType<T> type;
        return &type;
    } else if constexpr (detail::IsVector<M>::value) {
        using E = typename M::value_type;
        static const std::unique_ptr<ListType<E>> type = [] {
            const ValueType* element = ValueTypeFor<E>();
            return element ? std::make_unique<ListType<E>>(*element) : nullptr;
        }();
        return type.get();
    } else if constexpr (detail::IsSharedPtr<M>::value) {
        using R = typename detail::IsSharedPtr<M>::Target;
        static const std::unique_ptr<SharedRecordType<R>> type = [] {
            const StructType* record = Registry::Instance().FindRecord(typeid(R));
            return record ? std::make_unique<SharedRecordType<R>>(*record) : nullptr;
        }();
        return type.get();
    } else if constexpr (std::is_class_v<M>) {
        return Registry::Instance().RecordValueType(typeid(M));
    } else {
        static_assert(detail::kAlwaysFalse<M>, "this field type cannot be reflected");
    }
}

// Adds the fields of a type T while it is described.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(StructType& type) : type_(type) {}

    // Adds the field `name`, the member `member` of T (or of one of its bases).
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type");
        const ValueType* valueType = ValueTypeFor<M>();
        if (!valueType) {
            Log::Error("registry: {}.{}: its enum or record type is not registered", type_.Name(),
                       name);
            return *this;
        }
        type_.AddField({std::move(name), valueType, [member](void* owner) -> void* {
                            return &(static_cast<T*>(owner)->*member);
                        }});
        return *this;
    }

    // Adds the registered fields of the registered base class Base, in its order.
    template <class Base>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "Inherit takes a base class");
        const StructType* base = Registry::Instance().FindComponent(typeid(Base));
        if (!base) base = Registry::Instance().FindRecord(typeid(Base));
        if (!base) {
            Log::Error("registry: {} inherits the fields of a type that is not registered",
                       type_.Name());
            return *this;
        }
        for (const FieldInfo& field : base->Fields()) {
            type_.AddField({field.Name, field.Type, [inner = field.Address](void* owner) {
                                return inner(static_cast<Base*>(static_cast<T*>(owner)));
                            }});
        }
        return *this;
    }

private:
    StructType& type_;
};

// builder.Inherit<Base>(), for describe functions written as generic lambdas ([](auto& type)),
// where the member call would need the `template` keyword.
template <class Base, class T>
TypeBuilder<T>& Inherit(TypeBuilder<T>& builder) {
    return builder.template Inherit<Base>();
}

// Registers the component type T under `name`; `describe(TypeBuilder<T>&)` adds its fields.
// Returns true (false, with an error, when the name or type is taken), for a static initialiser.
template <class T, class Describe>
bool RegisterComponent(std::string name, Describe describe) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto type = std::make_unique<ComponentType>(
        std::move(name), typeid(T),
        [describe](StructType& s) {
            TypeBuilder<T> builder(s);
            describe(builder);
        },
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component* component) -> void* { return static_cast<T*>(component); },
        [] { throw static_cast<T*>(nullptr); });
    return Registry::Instance().AddComponent(std::move(type));
}

// Registers a component type with no reflected fields.
template <class T>
bool RegisterComponent(std::string name) {
    return RegisterComponent<T>(std::move(name), [](auto&) {});
}

// Registers the plain struct R as a record under `name`; `describe` adds its fields.
template <class R, class Describe>
bool RegisterRecord(std::string name, Describe describe) {
    static_assert(std::is_default_constructible_v<R>, "records are made empty, then filled");
    auto type = std::make_unique<StructType>(std::move(name), typeid(R), [describe](StructType& s) {
        TypeBuilder<R> builder(s);
        describe(builder);
    });
    return Registry::Instance().AddRecord(std::move(type));
}

// Registers the enum E under `name` (by convention "Class.Enum") with its value names.
template <class E>
bool RegisterEnum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    std::vector<std::pair<std::string, int64_t>> table;
    for (const auto& [valueName, value] : values)
        table.emplace_back(std::string(valueName), int64_t(std::underlying_type_t<E>(value)));
    return Registry::Instance().AddEnum(
        typeid(E), std::make_unique<EnumValueType<E>>(std::move(name), std::move(table)));
}

}  // namespace engine
