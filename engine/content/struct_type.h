#pragma once
// Reflected types with fields: records (plain structs nested in components, such as the record
// a prop saves) and component types (which can also be made by name). Fields are described
// lazily, on first use, so a type may inherit the fields of a base registered in another file
// whatever order the static registrations ran in.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/value_type.h"

namespace engine {

class StructType {
public:
    // Adds the type's fields (through a TypeBuilder); runs once, on first use.
    using Describe = std::function<void(StructType&)>;

    StructType(std::string name, std::type_index cppType, Describe describe);
    virtual ~StructType() = default;
    StructType(const StructType&) = delete;
    StructType& operator=(const StructType&) = delete;

    const std::string& Name() const { return name_; }
    std::type_index CppType() const { return cppType_; }
    // Inherited and own fields in registration order. The owner pointer that a field's Address
    // takes is an object of this type (see ComponentType::Owner for components).
    const std::vector<FieldInfo>& Fields() const;
    // The field called `name`, or null.
    const FieldInfo* FindField(std::string_view name) const;

    // Registration only: adds a field, refusing (with an error) a second one of the same name.
    void AddField(FieldInfo field);

private:
    std::string name_;
    std::type_index cppType_;
    Describe describe_;
    mutable std::once_flag described_;
    std::vector<FieldInfo> fields_;
};

class ComponentType : public StructType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Cast = void* (*)(Component*);
    using Thrower = void (*)();

    ComponentType(std::string name, std::type_index cppType, Describe describe, Factory factory,
                  Cast cast, Thrower thrower);

    // A new, unattached component of this type with its default field values.
    std::unique_ptr<Component> Create() const { return factory_(); }
    // `component` (which must be of this type) as the owner pointer its fields expect.
    void* Owner(Component& component) const { return cast_(&component); }
    const void* Owner(const Component& component) const {
        return cast_(const_cast<Component*>(&component));
    }
    // Throws a null pointer of the C++ type, so that a catch clause can tell which base classes
    // the type has without making one (see ComponentRefType::Accepts).
    [[noreturn]] void ThrowNullPointer() const {
        thrower_();
        throw nullptr;  // not reached
    }

private:
    Factory factory_;
    Cast cast_;
    Thrower thrower_;
};

}  // namespace engine
