#pragma once
// Reads the members of one class instance by name, checking their types. The first failure is
// kept and reads after it return zeros, so a record maps in straight-line code with one check:
//
//   InstanceReader record(graph, value, "object record");
//   data.x = record.Single("x");
//   data.ObjectID = record.Int32("ObjectID");
//   if (!record.Ok()) return record.Err();
//
// Members are found by name, not position, and a class's name is never checked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/result.h"

namespace engine::nrbf {

class InstanceReader {
public:
    // Reads the instance `value` refers to; `what` names it in messages ("object record"). A
    // value that is not a reference to a class instance is the first failure.
    InstanceReader(const Graph& graph, Value value, std::string what);

    // True while no read has failed.
    bool Ok() const { return !error_; }
    // The first failure; only when !Ok().
    const Error& Err() const { return *error_; }

    // The class name, or empty when the value is not an instance.
    std::string_view ClassName() const;
    // True when the instance has a member called `member`.
    bool Has(std::string_view member) const;

    // The member's value as stored; null (and a failure) when there is no such member.
    Value Member(std::string_view member);
    // A primitive member of kind `type`; a failure when it holds anything else.
    Value Primitive(std::string_view member, PrimitiveType type);
    bool Boolean(std::string_view member) {
        return Primitive(member, PrimitiveType::Boolean).AsBoolean();
    }
    std::int32_t Int32(std::string_view member) {
        return Primitive(member, PrimitiveType::Int32).AsInt32();
    }
    std::int64_t Int64(std::string_view member) {
        return Primitive(member, PrimitiveType::Int64).AsInt64();
    }
    float Single(std::string_view member) {
        return Primitive(member, PrimitiveType::Single).AsSingle();
    }
    double Double(std::string_view member) {
        return Primitive(member, PrimitiveType::Double).AsDouble();
    }
    // A string member: its text, or none when it is null. The view lives as long as the graph.
    std::optional<std::string_view> StringOrNull(std::string_view member);
    // A member referring to a class instance: its node, or none when it is null.
    std::optional<NodeRef> InstanceOrNull(std::string_view member);

private:
    void Fail(std::string message);
    std::optional<std::size_t> Find(std::string_view member) const;

    const Graph& graph_;
    std::string what_;
    const Instance* instance_ = nullptr;
    const ClassLayout* layout_ = nullptr;
    mutable std::size_t nextGuess_ = 0;  // members are usually read in layout order
    std::optional<Error> error_;
};

}  // namespace engine::nrbf
