/*
 * Owns the registered component, record and enum types and finds them by content name or by C++
 * type. For each family a map by name holds the objects and a second map by type points into it,
 * so both must change together under the mutex. The finders return raw pointers that stay good
 * because nothing is ever removed. Describe functions call these finders themselves, so none may
 * run while the mutex is held: it is not recursive.
 */
#include "engine/content/registry.h"

namespace engine {

Registry& Registry::Instance() {
    // Created at the first call, so registrations from static initialisers work in whatever order
    // the .cpp files are initialised.
    static Registry registry;
    return registry;
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::FindComponent(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = componentsByType_.find(type);
    return it == componentsByType_.end() ? nullptr : it->second;
}

const ComponentType* Registry::TypeOf(const Component& component) const {
    // Applied to a reference, typeid gives the run-time class. An unregistered subclass of a
    // registered type therefore yields null. The lock is left to FindComponent, as taking it here
    // too would deadlock.
    return FindComponent(std::type_index(typeid(component)));
}

std::vector<const ComponentType*> Registry::Components() const {
    std::lock_guard lock(mutex_);
    std::vector<const ComponentType*> types;
    // The map is ordered, so the list comes out sorted by name.
    for (const auto& [name, type] : components_) types.push_back(type.get());
    return types;
}

const StructType* Registry::FindRecord(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = records_.find(name);
    return it == records_.end() ? nullptr : it->second.Type.get();
}

const StructType* Registry::FindRecord(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = recordsByType_.find(type);
    return it == recordsByType_.end() ? nullptr : it->second->Type.get();
}

const ValueType* Registry::RecordValueType(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = recordsByType_.find(type);
    return it == recordsByType_.end() ? nullptr : it->second->Value.get();
}

const ValueType* Registry::FindEnum(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = enums_.find(name);
    return it == enums_.end() ? nullptr : it->second.get();
}

const ValueType* Registry::FindEnum(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = enumsByType_.find(type);
    return it == enumsByType_.end() ? nullptr : it->second;
}

bool Registry::AddComponent(std::unique_ptr<ComponentType> type) {
    std::lock_guard lock(mutex_);
    const std::string& name = type->Name();
    // Both keys are checked before either map is written, so a refused type leaves the registry as
    // it was.
    if (components_.contains(name) || componentsByType_.contains(type->CppType())) {
        Log::Error("registry: the component type '{}' is registered twice", name);
        return false;
    }
    // The raw pointer is taken before the next line moves the ownership away. The object itself
    // stays where it is, so the pointer and `name` remain good.
    componentsByType_[type->CppType()] = type.get();
    components_.emplace(name, std::move(type));
    return true;
}

bool Registry::AddRecord(std::unique_ptr<StructType> type) {
    std::lock_guard lock(mutex_);
    const std::string& name = type->Name();
    if (records_.contains(name) || recordsByType_.contains(type->CppType())) {
        Log::Error("registry: the record type '{}' is registered twice", name);
        return false;
    }
    // Copied now, because `type` is empty after the move below and the second map still needs the
    // key.
    const std::type_index cppType = type->CppType();
    // The value type is built from the struct type while `type` still owns it. Moving the
    // unique_ptr later does not move the struct.
    auto value = std::make_unique<RecordType>(*type);
    auto [it, added] = records_.emplace(name, Record{std::move(type), std::move(value)});
    // Entries of a std::map keep their address when others are added, so this pointer into
    // records_ stays good.
    recordsByType_[cppType] = &it->second;
    return true;
}

bool Registry::AddEnum(std::type_index cppType, std::unique_ptr<ValueType> type) {
    std::lock_guard lock(mutex_);
    const std::string& name = type->Name();
    if (enums_.contains(name) || enumsByType_.contains(cppType)) {
        Log::Error("registry: the enum '{}' is registered twice", name);
        return false;
    }
    enumsByType_[cppType] = type.get();
    enums_.emplace(name, std::move(type));
    return true;
}

const ValueType& BuiltinType(FieldKind kind) {
    // Function statics give each kind one instance for the life of the process, so ValueTypeFor
    // can hand out their addresses.
    static const BoolType boolType;
    static const StringType stringType;
    static const ColorType colorType;
    static const SpriteRefType spriteType;
    static const TemplateRefType templateType;
    static const NodeRefType nodeType;
    switch (kind) {
        case FieldKind::Bool:
            return boolType;
        case FieldKind::String:
            return stringType;
        case FieldKind::Color:
            return colorType;
        case FieldKind::SpriteRef:
            return spriteType;
        case FieldKind::TemplateRef:
            return templateType;
        case FieldKind::NodeRef:
            return nodeType;
        default:
            break;
    }
    // Kinds that depend on a C++ type, such as Int or List, have no shared instance and end up
    // here. The bool type is returned only because a reference must refer to something.
    Log::Error("registry: no built-in value type of kind {}", int(kind));
    return boolType;
}

}  // namespace engine
