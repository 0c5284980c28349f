/*
 * Resolves a value once to an instance and its layout, then serves typed reads by member name. The
 * typed reads go through Member, which looks up the slot with Find and reports a missing name
 * through Fail. Once an error is stored, Member returns null and the typed reads test Ok() before
 * they look at it, so a later read neither adds a message nor fails on the null.
 */
#include "engine/nrbf/instance_reader.h"

namespace engine::nrbf {

// On failure instance_ and layout_ stay null. Member checks Ok() before it follows instance_, so
// that order must hold.
InstanceReader::InstanceReader(const Graph& graph, Value value, std::string what)
    : graph_(graph), what_(std::move(what)) {
    bool isInstance =
        value.IsRef() && graph.Contains(value.AsRef()) && graph.IsInstance(value.AsRef());
    if (!isInstance) {
        Fail("is " + DescribeValue(graph, value) + ", not a class instance");
        return;
    }
    instance_ = &graph.InstanceAt(value.AsRef());
    layout_ = &graph.Layout(instance_->Class);
}

void InstanceReader::Fail(std::string message) {
    if (error_) return;
    std::string who = what_;
    // The layout is still null when the constructor fails; later messages can name the class, as
    // in "object record (CharacterData) has no member 'x'".
    if (layout_ != nullptr) who += " (" + layout_->Name + ")";
    error_ = Error{who + " " + message, std::nullopt};
}

std::string_view InstanceReader::ClassName() const {
    return layout_ ? std::string_view(layout_->Name) : "";
}

std::optional<std::size_t> InstanceReader::Find(std::string_view member) const {
    if (layout_ == nullptr) return std::nullopt;
    const auto& names = layout_->MemberNames;
    // Tries the slot after the last one found before searching. If slot 2 was found last, asking
    // for the name in slot 3 costs one comparison. names.size() stands for a wrong guess.
    std::size_t at =
        nextGuess_ < names.size() && names[nextGuess_] == member ? nextGuess_ : names.size();
    if (at == names.size()) {
        std::optional<std::size_t> found = layout_->IndexOf(member);
        if (!found) return std::nullopt;
        at = *found;
    }
    nextGuess_ = at + 1;
    return at;
}

bool InstanceReader::Has(std::string_view member) const {
    return Find(member).has_value();
}

Value InstanceReader::Member(std::string_view member) {
    if (!Ok()) return {};
    std::optional<std::size_t> at = Find(member);
    if (!at) {
        Fail("has no member '" + std::string(member) + "'");
        return {};
    }
    return instance_->Members[*at];
}

Value InstanceReader::Primitive(std::string_view member, PrimitiveType type) {
    Value value = Member(member);
    // The zero carries the requested type, so the typed accessor that called this gets a value of
    // the kind it unpacks.
    if (!Ok()) return Value::FromBits(type, 0);
    if (!value.Is(type)) {
        Fail("member '" + std::string(member) + "' is " + DescribeValue(graph_, value) +
             ", expected " + std::string(Name(type)));
        return Value::FromBits(type, 0);
    }
    return value;
}

std::optional<std::string_view> InstanceReader::StringOrNull(std::string_view member) {
    Value value = Member(member);
    // A null member and a failed read both give none; callers tell them apart with Ok().
    if (!Ok() || value.IsNull()) return std::nullopt;
    if (!value.IsRef() || !graph_.Contains(value.AsRef()) || !graph_.IsString(value.AsRef())) {
        Fail("member '" + std::string(member) + "' is " + DescribeValue(graph_, value) +
             ", expected a string");
        return std::nullopt;
    }
    return graph_.StringAt(value.AsRef());
}

std::optional<NodeRef> InstanceReader::InstanceOrNull(std::string_view member) {
    Value value = Member(member);
    if (!Ok() || value.IsNull()) return std::nullopt;
    if (!value.IsRef() || !graph_.Contains(value.AsRef()) || !graph_.IsInstance(value.AsRef())) {
        Fail("member '" + std::string(member) + "' is " + DescribeValue(graph_, value) +
             ", expected a class instance");
        return std::nullopt;
    }
    return value.AsRef();
}

}  // namespace engine::nrbf
