/*
 * Holds reflected types and fills their field lists on demand: the first call of Fields, directly
 * or through FindField, runs the describe callback, which adds fields with AddField.
 */
#include "engine/content/struct_type.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

StructType::StructType(std::string name, std::type_index cppType, Describe describe)
    : name_(std::move(name)), cppType_(cppType), describe_(std::move(describe)) {}

const std::vector<FieldInfo>& StructType::Fields() const {
    // call_once makes concurrent first callers wait for the callback, so none of them sees a
    // half-filled list.
    std::call_once(described_, [this] {
        if (describe_) describe_(const_cast<StructType&>(*this));
    });
    return fields_;
}

const FieldInfo* StructType::FindField(std::string_view name) const {
    for (const FieldInfo& field : Fields()) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

void StructType::AddField(FieldInfo field) {
    // Reads fields_ directly, since calling Fields() here would re-enter the call_once that is
    // running the callback.
    for (const FieldInfo& existing : fields_) {
        if (existing.Name == field.Name) {
            Log::Error("registry: {} registers the field '{}' twice; the second is ignored", name_,
                       field.Name);
            return;
        }
    }
    fields_.push_back(std::move(field));
}

ComponentType::ComponentType(std::string name, std::type_index cppType, Describe describe,
                             Factory factory, Cast cast, Thrower thrower)
    : StructType(std::move(name), cppType, std::move(describe)),
      factory_(factory),
      cast_(cast),
      thrower_(thrower) {}

}  // namespace engine
