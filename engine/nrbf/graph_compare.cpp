/*
 * Walks two graphs in step from their roots and returns at the first difference. Pair records
 * which node of one graph answers to which node of the other and queues each new couple.
 * CompareNodes takes the couples off the queue and hands members and elements to CompareValues,
 * which calls Pair again for references. As a couple is queued once and nothing recurses along
 * references, cycles come to an end and long chains use no extra stack.
 */
#include "engine/nrbf/graph_compare.h"

#include <limits>
#include <vector>

namespace engine::nrbf {
namespace {

// Marks a node that has not been met yet. Partners are stored as node indices, so this value must
// stay above any index in use.
constexpr std::uint32_t kUnpaired = std::numeric_limits<std::uint32_t>::max();

class Comparer {
public:
    Comparer(const Graph& a, const Graph& b)
        : a_(a),
          b_(b),
          partnerInB_(a.NodeCount(), kUnpaired),
          partnerInA_(b.NodeCount(), kUnpaired) {}

    std::optional<std::string> Run() {
        // Two graphs without roots count as equal whatever nodes they hold, since only what a root
        // reaches is compared.
        if (!a_.Root() || !b_.Root()) {
            if (a_.Root().has_value() != b_.Root().has_value()) return "only one graph has a root";
            return std::nullopt;
        }
        if (auto d = Pair(*a_.Root(), *b_.Root(), "the root")) return d;
        // Comparing a couple may append to the queue, so the loop goes by index and rereads the
        // size; an iterator would dangle after a reallocation.
        for (std::size_t next = 0; next < queue_.size(); ++next) {
            if (auto d = CompareNodes(queue_[next].first, queue_[next].second)) return d;
        }
        return std::nullopt;
    }

private:
    // Both directions are checked, because one alone misses half the cases. If x and y both refer
    // to node 3 in `a` but to nodes 5 and 6 in `b`, the second call finds 3 already paired with 5.
    // With the graphs swapped, the second node is still unpaired on its own side and only the
    // other table shows the clash.
    std::optional<std::string> Pair(NodeRef a, NodeRef b, const std::string& where) {
        if (!a_.Contains(a) || !b_.Contains(b)) return where + " refers to a missing node";
        std::uint32_t& inB = partnerInB_[a.Index];
        std::uint32_t& inA = partnerInA_[b.Index];
        if (inB == kUnpaired && inA == kUnpaired) {
            inB = b.Index;
            inA = a.Index;
            queue_.emplace_back(a, b);
            return std::nullopt;
        }
        if (inB != b.Index || inA != a.Index) return where + " shares nodes differently";
        return std::nullopt;
    }

    std::optional<std::string> CompareValues(const Value& a, const Value& b,
                                             const std::string& where) {
        if (a.GetKind() != b.GetKind())
            return where + ": " + DescribeValue(a_, a) + " against " + DescribeValue(b_, b);
        if (a.IsRef()) return Pair(a.AsRef(), b.AsRef(), where);
        // A Decimal holds a reference to its digits, and that index may differ between equal
        // graphs, so the texts are compared. "1.0" and "1.00" therefore differ, and digit nodes
        // are never paired.
        if (a.IsPrimitive() && a.Is(PrimitiveType::Decimal) && b.Is(PrimitiveType::Decimal)) {
            NodeRef ta = a.AsDecimalText(), tb = b.AsDecimalText();
            bool same = a_.Contains(ta) && b_.Contains(tb) && a_.IsString(ta) && b_.IsString(tb) &&
                        a_.StringAt(ta) == b_.StringAt(tb);
            return same ? std::nullopt : std::optional<std::string>(where + ": decimals differ");
        }
        if (!(a == b))
            return where + ": values differ (" + DescribeValue(a_, a) + " against " +
                   DescribeValue(b_, b) + ")";
        return std::nullopt;
    }

    std::optional<std::string> CompareNodes(NodeRef na, NodeRef nb) {
        const Node& a = a_.At(na);
        const Node& b = b_.At(nb);
        std::string where = "node " + std::to_string(na.Index);
        if (a.index() != b.index()) return where + " is of another kind";
        if (const auto* text = std::get_if<std::string>(&a)) {
            if (*text != std::get<std::string>(b)) return where + ": strings differ";
            return std::nullopt;
        }
        if (const auto* ia = std::get_if<Instance>(&a)) {
            const Instance& ib = std::get<Instance>(b);
            const ClassLayout& layout = a_.Layout(ia->Class);
            if (!(layout == b_.Layout(ib.Class)))
                return where + ": class layouts differ (" + layout.Name + ")";
            if (ia->Members.size() != ib.Members.size()) return where + ": member counts differ";
            for (std::size_t i = 0; i < ia->Members.size(); ++i) {
                std::string member =
                    i < layout.MemberNames.size() ? layout.MemberNames[i] : std::to_string(i);
                if (auto d =
                        CompareValues(ia->Members[i], ib.Members[i], layout.Name + "." + member))
                    return d;
            }
            return std::nullopt;
        }
        const Array& aa = std::get<Array>(a);
        const Array& ab = std::get<Array>(b);
        // The element counts must agree before the loop below, which uses one index for both
        // arrays.
        if (aa.Shape != ab.Shape || aa.Lengths != ab.Lengths || aa.LowerBounds != ab.LowerBounds ||
            !(aa.Element == ab.Element) || aa.Elements.size() != ab.Elements.size()) {
            return where + ": array shapes or element types differ";
        }
        for (std::size_t i = 0; i < aa.Elements.size(); ++i) {
            if (auto d = CompareValues(aa.Elements[i], ab.Elements[i],
                                       where + "[" + std::to_string(i) + "]"))
                return d;
        }
        return std::nullopt;
    }

    const Graph& a_;
    const Graph& b_;
    std::vector<std::uint32_t> partnerInB_;
    std::vector<std::uint32_t> partnerInA_;
    std::vector<std::pair<NodeRef, NodeRef>> queue_;
};

}  // namespace

std::optional<std::string> GraphDifference(const Graph& a, const Graph& b) {
    return Comparer(a, b).Run();
}

}  // namespace engine::nrbf
