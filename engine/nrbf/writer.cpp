/*
 * Turns a graph into stream bytes with a work queue instead of recursion: Run writes the header,
 * schedules the root, then writes queued nodes while their members and elements add further nodes
 * to the queue. Members and non-null elements go through WriteSlot, which checks the value against
 * its declared type and writes raw data, a string in place or a reference. A node gets its id when
 * it is first reached, so a reference can name an object whose record comes later. A broken rule
 * throws EncodeFailure, which Write turns into an Error, dropping the bytes gathered so far.
 */
#include "engine/nrbf/writer.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/nrbf/byte_writer.h"
#include "engine/nrbf/decimal_text.h"
#include "engine/nrbf/record_type.h"
#include "engine/nrbf/slot_rules.h"
#include "engine/nrbf/utf8.h"

namespace engine::nrbf {
namespace {

// Carries a message from any depth of the Encoder up to Write, so the methods between need no
// error returns.
struct EncodeFailure {
    std::string Message;
};

[[noreturn]] void Fail(std::string message) {
    throw EncodeFailure{std::move(message)};
}

// Good for one Run: the ids, libraries and queue are not reset, so a second Run would give the
// root a new id while the header still says 1.
class Encoder {
public:
    // ids_ and classIds_ get their full size here and never grow, so the references that
    // WriteInstance and WriteSlot take into them stay valid while more ids are handed out.
    explicit Encoder(const Graph& graph)
        : graph_(graph), ids_(graph.NodeCount(), 0), classIds_(graph.ClassCount(), 0) {
        // Room files take about 40 bytes per node.
        out_.Reserve(graph.NodeCount() * 40 + 64);
    }

    std::vector<std::uint8_t> Run() {
        std::optional<NodeRef> root = graph_.Root();
        if (!root) Fail("the graph has no root");
        out_.U8(std::uint8_t(RecordType::SerializedStreamHeader));
        out_.I32(1);
        out_.I32(-1);
        // The root's id is written before the root has one. It holds because nextId_ starts at 1
        // and Schedule(*root) is the first to draw from it.
        out_.I32(1);
        out_.I32(0);
        Schedule(*root);
        // Goes by index and reads size() afresh, since WriteObject may append to queue_ and move
        // its storage. Cycles end too, because a node is queued only while its id is still 0.
        for (std::size_t next = 0; next < queue_.size(); ++next) WriteObject(queue_[next]);
        out_.U8(std::uint8_t(RecordType::MessageEnd));
        return out_.Take();
    }

private:
    // Stops at 0x7fffffff because the increment after handing out that id would overflow the
    // signed counter; the highest id given is 0x7ffffffe.
    std::int32_t NextId() {
        if (nextId_ == 0x7fffffff) Fail("the graph has more objects than ids");
        return nextId_++;
    }

    // Stores the id long before the node's record is written, so that further references met
    // meanwhile, even from the node itself, find it and do not queue the node again.
    std::int32_t Schedule(NodeRef node) {
        std::int32_t id = NextId();
        ids_[node.Index] = id;
        queue_.push_back(node);
        return id;
    }

    // `where` makes the name of the place for messages; it is called only on failure.
    template <class Where>
    void CheckRef(NodeRef node, const Where& where) {
        // Must run before a node taken from a value is used to index the graph or ids_.
        if (node.Index >= graph_.NodeCount()) {
            Fail(where() + " refers to node " + std::to_string(node.Index) +
                 ", which the graph does not have");
        }
    }

    template <class Where>
    void Text(std::string_view text, const Where& where) {
        if (!IsValidUtf8(text)) Fail(where() + " is not well-formed UTF-8");
        if (text.size() > 0x7fffffffu) Fail(where() + " is longer than 2^31 - 1 bytes");
        out_.LengthPrefixed(text);
    }

    // Returns the id of the library's record, writing that record on first use. Callers must
    // therefore call it before the first byte of their own record, or a BinaryLibrary record would
    // land in the middle of it.
    std::int32_t Library(const std::string& name, const std::string& where) {
        if (name.empty()) Fail(where + " names a class with no library");
        auto found = libraries_.find(name);
        if (found != libraries_.end()) return found->second;
        std::int32_t id = NextId();
        libraries_.emplace(name, id);
        out_.U8(std::uint8_t(RecordType::BinaryLibrary));
        out_.I32(id);
        Text(name, [&] { return where + "'s library name"; });
        return id;
    }

    void WriteObject(NodeRef node) {
        std::int32_t id = ids_[node.Index];
        const Node& held = graph_.At(node);
        // A string gets here only as the root: WriteSlot writes other strings in place and queues
        // just instances and arrays.
        if (const auto* text = std::get_if<std::string>(&held)) {
            WriteString(id, *text, [] { return std::string("the root string"); });
        } else if (const auto* instance = std::get_if<Instance>(&held)) {
            WriteInstance(id, *instance);
        } else {
            WriteArray(id, std::get<Array>(held));
        }
    }

    template <class Where>
    void WriteString(std::int32_t id, std::string_view text, const Where& where) {
        out_.U8(std::uint8_t(RecordType::BinaryObjectString));
        out_.I32(id);
        Text(text, where);
    }

    // Writes what follows a type's kind byte. `libraryId` is used only for Class, so callers pass
    // 0 for other kinds; the kinds in the default branch need no detail.
    void WriteTypeDetail(const TypeInfo& type, std::int32_t libraryId, const std::string& where) {
        switch (type.Kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(std::uint8_t(type.Primitive));
                break;
            case BinaryType::SystemClass:
                Text(type.ClassName, [&] { return where + "'s class name"; });
                break;
            case BinaryType::Class:
                Text(type.ClassName, [&] { return where + "'s class name"; });
                out_.I32(libraryId);
                break;
            default:
                break;
        }
    }

    void WriteInstance(std::int32_t id, const Instance& instance) {
        if (instance.Class.Index >= graph_.ClassCount())
            Fail("an instance names a class the graph does not have");
        const ClassLayout& layout = graph_.Layout(instance.Class);
        std::size_t count = layout.MemberNames.size();
        // The member loop below uses one index for names, types and values, so their counts have
        // to agree before anything is written.
        if (instance.Members.size() != count) {
            Fail("an instance of " + layout.Name + " has " +
                 std::to_string(instance.Members.size()) + " members, its class " +
                 std::to_string(count));
        }
        if (layout.HasMemberTypes && layout.MemberTypes.size() != count) {
            Fail("class " + layout.Name + " has " + std::to_string(count) + " members but " +
                 std::to_string(layout.MemberTypes.size()) + " member types");
        }
        // 0 means that no instance of the class has been written yet. If the first has id 4, it
        // writes the full metadata and stores 4; a later one with id 9 writes ClassWithId, 9, 4.
        std::int32_t& metadataId = classIds_[instance.Class.Index];
        if (metadataId != 0) {
            out_.U8(std::uint8_t(RecordType::ClassWithId));
            out_.I32(id);
            out_.I32(metadataId);
        } else {
            WriteClassHeader(id, layout);
            metadataId = id;
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Without member types the slot gets a null type, and a primitive in it is then
            // written with its own type byte.
            const TypeInfo* type = layout.HasMemberTypes ? &layout.MemberTypes[i] : nullptr;
            WriteSlot(type, instance.Members[i],
                      [&] { return "member '" + layout.MemberNames[i] + "' of " + layout.Name; });
        }
    }

    void WriteClassHeader(std::int32_t id, const ClassLayout& layout) {
        std::string where = "class " + layout.Name;
        // Libraries first: their records must come before the class record that names them.
        std::int32_t ownLibrary = layout.IsSystem() ? 0 : Library(layout.Library, where);
        // Entries for kinds other than Class stay 0 and never reach the stream.
        std::vector<std::int32_t> memberLibraries(layout.MemberTypes.size(), 0);
        for (std::size_t i = 0; i < layout.MemberTypes.size(); ++i) {
            if (layout.MemberTypes[i].Kind == BinaryType::Class) {
                memberLibraries[i] = Library(layout.MemberTypes[i].Library,
                                             where + " member " + layout.MemberNames[i]);
            }
        }
        RecordType type = layout.IsSystem()
                              ? (layout.HasMemberTypes ? RecordType::SystemClassWithMembersAndTypes
                                                       : RecordType::SystemClassWithMembers)
                              : (layout.HasMemberTypes ? RecordType::ClassWithMembersAndTypes
                                                       : RecordType::ClassWithMembers);
        out_.U8(std::uint8_t(type));
        out_.I32(id);
        Text(layout.Name, [&] { return where + "'s name"; });
        out_.I32(std::int32_t(layout.MemberNames.size()));
        for (const std::string& name : layout.MemberNames) {
            Text(name, [&] { return where + "'s member name"; });
        }
        if (layout.HasMemberTypes) {
            // All kind bytes come first, the details in a second pass. Members typed Int32 and
            // Class give two kind bytes, then the primitive type, then the class name and library
            // id.
            for (const TypeInfo& member : layout.MemberTypes) out_.U8(std::uint8_t(member.Kind));
            for (std::size_t i = 0; i < layout.MemberTypes.size(); ++i) {
                WriteTypeDetail(layout.MemberTypes[i], memberLibraries[i],
                                where + " member " + layout.MemberNames[i]);
            }
        }
        if (!layout.IsSystem()) out_.I32(ownLibrary);
    }

    void WriteArray(std::int32_t id, const Array& array) {
        std::size_t rank = array.Lengths.size();
        // Rectangular shapes may have 1 to 32 dimensions; the others must have exactly one.
        bool oneDimension =
            array.Shape != ArrayShape::Rectangular && array.Shape != ArrayShape::RectangularOffset;
        if (rank == 0 || rank > 32 || (oneDimension && rank != 1)) {
            Fail("an array of shape " + std::string(Name(array.Shape)) + " has " +
                 std::to_string(rank) + " dimensions");
        }
        if (array.LowerBounds.size() != (HasLowerBounds(array.Shape) ? rank : 0)) {
            Fail("an array's lower bounds do not match its shape");
        }
        std::optional<std::uint32_t> count = ElementCount(array.Lengths);
        // A missing count fails just like a wrong one, so the lengths written below agree with the
        // number of elements that follow.
        if (!count || *count != array.Elements.size())
            Fail("an array's dimensions do not match its element count");

        const TypeInfo& element = array.Element;
        // The compact records hold no shape, rank or bounds, so only Single qualifies. A Single
        // array of classes or of arrays still takes the general record, which has room for the
        // element's type detail.
        bool single = array.Shape == ArrayShape::Single;
        if (single && element.Kind == BinaryType::Primitive) {
            out_.U8(std::uint8_t(RecordType::ArraySinglePrimitive));
            out_.I32(id);
            out_.I32(array.Lengths[0]);
            out_.U8(std::uint8_t(element.Primitive));
        } else if (single &&
                   (element.Kind == BinaryType::Object || element.Kind == BinaryType::String)) {
            out_.U8(std::uint8_t(element.Kind == BinaryType::Object
                                     ? RecordType::ArraySingleObject
                                     : RecordType::ArraySingleString));
            out_.I32(id);
            out_.I32(array.Lengths[0]);
        } else {
            std::string where = "an array of " + Describe(element);
            std::int32_t library =
                element.Kind == BinaryType::Class ? Library(element.Library, where) : 0;
            out_.U8(std::uint8_t(RecordType::BinaryArray));
            out_.I32(id);
            out_.U8(std::uint8_t(array.Shape));
            out_.I32(std::int32_t(rank));
            for (std::int32_t length : array.Lengths) out_.I32(length);
            for (std::int32_t bound : array.LowerBounds) out_.I32(bound);
            out_.U8(std::uint8_t(element.Kind));
            WriteTypeDetail(element, library, where);
        }
        WriteElements(array);
    }

    void WriteElements(const Array& array) {
        auto where = [&](std::size_t i) {
            return [&array, i] {
                return "element " + std::to_string(i) + " of an array of " +
                       Describe(array.Element);
            };
        };
        // Primitive elements have no record in front of them, so runs of nulls cannot be expressed
        // here, and WriteSlot rejects a null as not being of the declared kind.
        if (array.Element.Kind == BinaryType::Primitive) {
            for (std::size_t i = 0; i < array.Elements.size(); ++i)
                WriteSlot(&array.Element, array.Elements[i], where(i));
            return;
        }
        // Nulls are only counted until another element or the end forces them out: null, null, A,
        // null becomes ObjectNullMultiple256 with 2, then A, then ObjectNull.
        std::uint32_t nulls = 0;
        for (std::size_t i = 0; i < array.Elements.size(); ++i) {
            if (array.Elements[i].IsNull()) {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            nulls = 0;
            WriteSlot(&array.Element, array.Elements[i], where(i));
        }
        // Writes the run that reaches the end of the array, which is the whole array when every
        // element is null.
        WriteNulls(nulls);
    }

    // Accepts 0, so WriteElements can call it before each non-null element. A run of 255 still
    // fits the one-byte count; 256 needs the 32-bit one.
    void WriteNulls(std::uint32_t count) {
        if (count == 0) return;
        if (count == 1) {
            out_.U8(std::uint8_t(RecordType::ObjectNull));
        } else if (count < 256) {
            out_.U8(std::uint8_t(RecordType::ObjectNullMultiple256));
            out_.U8(std::uint8_t(count));
        } else {
            out_.U8(std::uint8_t(RecordType::ObjectNullMultiple));
            out_.I32(std::int32_t(count));
        }
    }

    // Writes one member or element. `where` makes the place's name, only when it is needed.
    template <class Where>
    void WriteSlot(const TypeInfo* type, const Value& value, const Where& where) {
        // The kind is already in the stream, in the class metadata or the array header, so the
        // value goes out bare and must match exactly: an Int16 in an Int32 slot fails instead of
        // being widened.
        if (type != nullptr && type->Kind == BinaryType::Primitive) {
            if (!value.Is(type->Primitive)) {
                Fail(where() + " is declared " + std::string(Name(type->Primitive)) +
                     " but holds " + DescribeValue(graph_, value));
            }
            WriteRaw(value, where);
            return;
        }
        unsigned contents = SlotContents(type);
        // Each null member gets its own ObjectNull; only WriteElements merges runs.
        if (value.IsNull()) {
            out_.U8(std::uint8_t(RecordType::ObjectNull));
            return;
        }
        if (value.IsPrimitive()) {
            if ((contents & kHoldsPrimitive) == 0) {
                Fail(where() + " may hold only " + DescribeContents(contents) + " but holds " +
                     DescribeValue(graph_, value));
            }
            out_.U8(std::uint8_t(RecordType::MemberPrimitiveTyped));
            out_.U8(std::uint8_t(value.Type()));
            WriteRaw(value, where);
            return;
        }
        NodeRef node = value.AsRef();
        CheckRef(node, where);
        const Node& target = graph_.At(node);
        if ((contents & ContentOf(target)) == 0) {
            Fail(where() + " may hold only " + DescribeContents(contents) + " but holds " +
                 DescribeValue(graph_, value));
        }
        // Suppose the root has id 1 and its class record drew library id 2. A new string in its
        // first member gets 3 and is written right here; a new instance in the next gets 4, and
        // only a reference to it is written now.
        std::int32_t& id = ids_[node.Index];
        if (id != 0) {
            out_.U8(std::uint8_t(RecordType::MemberReference));
            out_.I32(id);
        } else if (const auto* text = std::get_if<std::string>(&target)) {
            id = NextId();
            WriteString(id, *text, where);
        } else {
            out_.U8(std::uint8_t(RecordType::MemberReference));
            out_.I32(Schedule(node));
        }
    }

    template <class Where>
    void WriteRaw(const Value& value, const Where& where) {
        switch (value.Type()) {
            case PrimitiveType::Char: {
                if (!IsScalarValue(value.AsChar()))
                    Fail(where() + " holds a Char that is not a Unicode character");
                std::uint8_t utf8[4];
                // EncodeUtf8 fills the buffer while the arguments are evaluated, so Append already
                // finds the bytes there.
                out_.Append(utf8, EncodeUtf8(value.AsChar(), utf8));
                return;
            }
            case PrimitiveType::Decimal: {
                // The order matters: the index is checked before the graph is asked about the
                // node, and the node must be a string before its text is read.
                NodeRef text = value.AsDecimalText();
                CheckRef(text, where);
                if (!graph_.IsString(text) || !IsDecimalText(graph_.StringAt(text))) {
                    Fail(where() + " holds a Decimal whose text is not a decimal number");
                }
                out_.LengthPrefixed(graph_.StringAt(text));
                return;
            }
            // Negative integers are sign-extended in Bits(), Int16 -2 being 0xFFFFFFFFFFFFFFFE, so
            // the size has to be passed along with the payload.
            default:
                // Every other kind has a fixed size: its smallest encoding is its only one.
                out_.Raw(value.Bits(), MinEncodedSize(value.Type()));
        }
    }

    const Graph& graph_;
    ByteWriter out_;
    std::vector<std::int32_t> ids_;       // per node: its object id, 0 until reached
    std::vector<std::int32_t> classIds_;  // per layout: the id of the record with its metadata
    std::unordered_map<std::string, std::int32_t> libraries_;
    // Only grows; the index in Run marks how far it has been written.
    std::vector<NodeRef> queue_;
    // Starting at 1 leaves 0 free as the mark for "no id yet" in ids_ and classIds_.
    std::int32_t nextId_ = 1;
};

}  // namespace

// Only EncodeFailure becomes an Error; other exceptions, such as std::bad_alloc, pass on to the
// caller.
Result<std::vector<std::uint8_t>> Write(const Graph& graph) {
    try {
        return Encoder(graph).Run();
    } catch (EncodeFailure& failure) {
        return Error{std::move(failure.Message), std::nullopt};
    }
}

}  // namespace engine::nrbf
