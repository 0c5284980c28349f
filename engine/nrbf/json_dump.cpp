/*
 * Turns the part of a graph reachable from its root into JSON, breadth first. RefTo decides how a
 * node appears where it is used and queues each listed node once. Run describes the queued nodes
 * in turn, and Describe sends members and elements through ValueJson, which leads back to RefTo.
 * The queue position fixes a node's id, so the list and the references agree without a second
 * pass.
 */
#include "engine/nrbf/json_dump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/nrbf/utf8.h"

namespace engine::nrbf {
namespace {

// Counts bytes, not characters: thirty characters of three bytes each make 90 bytes, so such a
// string is listed separately.
constexpr std::size_t kInlineStringBytes = 64;

nlohmann::ordered_json Floating(double value, bool single) {
    // JSON has no number for NaN or the infinities, and the library would print null for them, so
    // they become strings.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (!single) return value;
    // Print a Single in its own shortest form (1.1, not 1.100000023841858).
    char text[32];
    // std::to_chars writes no terminator, but strtod below needs one. The shortest form of a float
    // takes about fifteen characters at most, so the buffer has room for it.
    auto end = std::to_chars(text, text + sizeof text, float(value)).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// A code that is not a Unicode scalar value, such as a lone surrogate, becomes U+FFFD, so the
// result is well-formed UTF-8.
std::string CharText(char32_t c) {
    std::uint8_t bytes[4];
    std::size_t length = EncodeUtf8(IsScalarValue(c) ? c : U'\uFFFD', bytes);
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

class JsonDumper {
public:
    explicit JsonDumper(const Graph& graph) : graph_(graph), ids_(graph.NodeCount(), 0) {}

    nlohmann::ordered_json Run() {
        std::optional<NodeRef> root = graph_.Root();
        if (!root) return nullptr;
        nlohmann::ordered_json out;
        // Seeds the queue, so it must come before the loop. A short string as root is written in
        // place and leaves "objects" empty.
        out["root"] = RefTo(*root);
        nlohmann::ordered_json objects = nlohmann::ordered_json::array();
        // Describe may append to the queue, so the size is read again each time round.
        for (std::size_t next = 0; next < queue_.size(); ++next)
            objects.push_back(Describe(queue_[next]));
        out["objects"] = std::move(objects);
        return out;
    }

private:
    nlohmann::ordered_json RefTo(NodeRef node) {
        if (!graph_.Contains(node)) return {{"missing", node.Index}};
        if (graph_.IsString(node) && graph_.StringAt(node).size() <= kInlineStringBytes) {
            return std::string(graph_.StringAt(node));
        }
        // Zero means not listed yet. The first node queued gets id 1, so the node with id n stands
        // at position n - 1 of "objects". A node met again finds its id set and is not queued
        // twice, which is what ends cycles.
        std::int32_t& id = ids_[node.Index];
        if (id == 0) {
            id = std::int32_t(queue_.size() + 1);
            queue_.push_back(node);
        }
        return {{"ref", id}};
    }

    nlohmann::ordered_json ValueJson(const Value& value) {
        // Null and references are settled first, because the type read below has meaning for
        // primitives alone.
        switch (value.GetKind()) {
            case Value::Kind::Null:
                return nullptr;
            case Value::Kind::Ref:
                return RefTo(value.AsRef());
            case Value::Kind::Primitive:
                break;
        }
        switch (value.Type()) {
            case PrimitiveType::Boolean:
                return value.AsBoolean();
            case PrimitiveType::Byte:
                return value.AsByte();
            case PrimitiveType::SByte:
                return value.AsSByte();
            case PrimitiveType::Char:
                return CharText(value.AsChar());
            case PrimitiveType::Int16:
                return value.AsInt16();
            case PrimitiveType::UInt16:
                return value.AsUInt16();
            case PrimitiveType::Int32:
                return value.AsInt32();
            case PrimitiveType::UInt32:
                return value.AsUInt32();
            case PrimitiveType::Int64:
                return value.AsInt64();
            case PrimitiveType::UInt64:
                return value.AsUInt64();
            case PrimitiveType::Single:
                return Floating(value.AsSingle(), true);
            case PrimitiveType::Double:
                return Floating(value.AsDouble(), false);
            case PrimitiveType::TimeSpan:
                return {{"TimeSpan", value.AsTicks()}};
            case PrimitiveType::DateTime:
                return {{"DateTime", value.AsTicks()}};
            case PrimitiveType::Decimal: {
                NodeRef text = value.AsDecimalText();
                if (!graph_.Contains(text) || !graph_.IsString(text)) return "?";
                return std::string(graph_.StringAt(text));
            }
        }
        return nullptr;
    }

    nlohmann::ordered_json Describe(NodeRef node) {
        nlohmann::ordered_json out;
        out["id"] = ids_[node.Index];
        const Node& held = graph_.At(node);
        if (const auto* text = std::get_if<std::string>(&held)) {
            out["string"] = *text;
        } else if (const auto* instance = std::get_if<Instance>(&held)) {
            const ClassLayout& layout = graph_.Layout(instance->Class);
            out["class"] = layout.Name;
            out["library"] = layout.IsSystem() ? nlohmann::ordered_json(nullptr)
                                               : nlohmann::ordered_json(layout.Library);
            // Filled straight into the ordered object, which would search its keys on every insert;
            // a name repeats when a subclass hides a field, and later ones get "#2", "#3", ...
            nlohmann::ordered_json members = nlohmann::ordered_json::object();
            auto& entries = members.get_ref<nlohmann::ordered_json::object_t&>();
            std::unordered_set<std::string> used;
            // The keys are views into the layout's names, which stay in place because the graph is
            // not changed here.
            std::unordered_map<std::string_view, int> suffixes;
            for (std::size_t i = 0; i < instance->Members.size() && i < layout.MemberNames.size();
                 ++i) {
                const std::string& name = layout.MemberNames[i];
                std::string key = name;
                // Three members named "x" become "x", "x#2" and "x#3": the first clash raises the
                // counter to 1, and one more gives 2. The loop goes on if a generated key is
                // itself taken, for instance by a member really named "x#2".
                while (!used.insert(key).second)
                    key = name + "#" + std::to_string(++suffixes[name] + 1);
                entries.emplace_back(std::move(key), ValueJson(instance->Members[i]));
            }
            out["members"] = std::move(members);
        } else {
            const Array& array = std::get<Array>(held);
            out["array"] = std::string(Name(array.Shape));
            // The namespace is spelled out because the member function Describe hides the free
            // one.
            out["element"] = nrbf::Describe(array.Element);
            out["lengths"] = array.Lengths;
            if (!array.LowerBounds.empty()) out["lowerBounds"] = array.LowerBounds;
            nlohmann::ordered_json elements = nlohmann::ordered_json::array();
            for (const Value& element : array.Elements) elements.push_back(ValueJson(element));
            out["elements"] = std::move(elements);
        }
        return out;
    }

    const Graph& graph_;
    std::vector<std::int32_t> ids_;
    std::vector<NodeRef> queue_;
};

}  // namespace

nlohmann::ordered_json ToJson(const Graph& graph) {
    return JsonDumper(graph).Run();
}

}  // namespace engine::nrbf
