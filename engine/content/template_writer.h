#pragma once
// Writes live node trees and records as content JSON: the authoring tool saves the objects it
// builds as templates, and the save-file tools show records as JSON.
#include <string>

#include "engine/content/content_errors.h"
#include "engine/content/registry.h"
#include "engine/content/value_type.h"

namespace engine {

class Component;
class Node;

// `root` and everything below it in the template format (FORMAT.md). Components of types that
// are not registered are left out with a warning; references are written as paths from `root`.
Json WriteTemplate(const Node& root);
// Every registered field of `component`, references written relative to `root`; an empty object
// when its type is not registered.
Json WriteComponentFields(const Component& component, const Node& root);

// Every field of the registered record `record`.
template <class R>
Json RecordToJson(const R& record) {
    const StructType* type = Registry::Instance().FindRecord(typeid(R));
    return type ? WriteFields(*type, &record, {}) : Json();
}

// Sets the fields of `record` that `json` names; problems are reported as errors of `file`, and
// the fields they concern keep their values. False when R is not a registered record.
template <class R>
bool RecordFromJson(const Json& json, R& record, std::string file, ContentErrors& errors) {
    const StructType* type = Registry::Instance().FindRecord(typeid(R));
    if (!type) return false;
    CompileContext context(std::move(file), errors, nullptr, nullptr);
    ApplyFields(CompileFields(*type, json, context), &record, {});
    return true;
}

}  // namespace engine
