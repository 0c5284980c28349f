#pragma once
// The reflection model behind the registry. A ValueType knows one kind of C++ value: how to read
// it from content JSON into a ready-made Value (parsed once, when a file is compiled), how to
// copy that Value into an object, and how to write an object's value back as JSON.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Content JSON keeps the order of keys as written, so errors and written files follow it.
using Json = nlohmann::ordered_json;

class Component;
class ComponentType;
class ContentErrors;
class ContentLibrary;
class Node;
class StructType;

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Enum,
    List,
    NodeRef,
    ComponentRef,
    TemplateRef,
    SpriteRef,
    Record,
};

// The nodes and components of the instance being built. Reference values hold indices into
// these arrays, fixed when the file was compiled.
struct ApplyContext {
    Node* const* Nodes = nullptr;
    Component* const* Components = nullptr;
};

// A parsed value, ready to be copied into any number of objects.
class Value {
public:
    virtual ~Value() = default;
    // Writes the value into the C++ object at `address` (of the ValueType that compiled it).
    virtual void Apply(void* address, const ApplyContext& context) const = 0;
    // False when the value depends on the instance (it holds a reference).
    virtual bool IsConstant() const { return true; }
};

// Finds what a reference in a file points to, while the file is compiled.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Index for ApplyContext::Nodes of the node at `path`, or -1 with `error` set.
    virtual int ResolveNode(std::string_view path, std::string& error) = 0;
    // Index for ApplyContext::Components of the `ordinal`-th component of type `type` on the node
    // at `nodePath`, or -1 with `error` set.
    virtual int ResolveComponent(std::string_view nodePath, const ComponentType& type, int ordinal,
                                 std::string& error) = 0;
};

// Where a file is being read: its name, the JSON pointer of the value at hand, and where errors
// and references go.
class CompileContext {
public:
    CompileContext(std::string file, ContentErrors& errors, ReferenceResolver* resolver,
                   ContentLibrary* library);

    // Reports `message` for the value at the current pointer.
    void Error(std::string message);
    const std::string& Pointer() const { return pointer_; }
    // Null where references cannot be resolved (a record read on its own).
    ReferenceResolver* Resolver() const { return resolver_; }
    ContentLibrary* Library() const { return library_; }

    // Moves the pointer one step down (an object key or an array index) while it lives.
    class Step {
    public:
        Step(CompileContext& context, std::string_view key);
        Step(CompileContext& context, size_t index);
        ~Step() { context_.pointer_.resize(length_); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        CompileContext& context_;
        size_t length_;
    };

    // Puts the pointer at `pointer` while it lives (to finish a value found earlier).
    class Jump {
    public:
        Jump(CompileContext& context, std::string pointer)
            : context_(context), saved_(std::exchange(context.pointer_, std::move(pointer))) {}
        ~Jump() { context_.pointer_ = std::move(saved_); }
        Jump(const Jump&) = delete;
        Jump& operator=(const Jump&) = delete;

    private:
        CompileContext& context_;
        std::string saved_;
    };

private:
    std::string file_;
    std::string pointer_;
    ContentErrors& errors_;
    ReferenceResolver* resolver_;
    ContentLibrary* library_;
};

// How references are written back: node paths relative to `Root`.
struct WriteContext {
    const Node* Root = nullptr;
};

class ValueType {
public:
    ValueType(FieldKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~ValueType() = default;

    FieldKind Kind() const { return kind_; }
    // "float", "int32", "list of float", "MoveControl.MoveMode", "reference to FindControl" ...
    const std::string& Name() const { return name_; }

    // Reads `json` into a Value; null (with an error reported at the context's pointer) when it
    // does not fit this type.
    virtual std::shared_ptr<const Value> Compile(const Json& json,
                                                 CompileContext& context) const = 0;
    // The value at `address` as content JSON.
    virtual Json Write(const void* address, const WriteContext& context) const = 0;

    // Lists: the element type. Null for other kinds.
    virtual const ValueType* Element() const { return nullptr; }
    // Records: their fields. Null for other kinds.
    virtual const StructType* Struct() const { return nullptr; }
    // Enums: the names in registration order. Empty for other kinds.
    virtual std::vector<std::string> EnumNames() const { return {}; }

private:
    FieldKind kind_;
    std::string name_;
};

// One reflected field of a component or record type.
struct FieldInfo {
    std::string Name;
    const ValueType* Type = nullptr;
    // The field inside an object of the owning type (passed as that type, see StructType).
    std::function<void*(void* owner)> Address;
};

// "a string", "an array", "3.5" ...: what a JSON value is, for error messages.
std::string DescribeJson(const Json& json);

// A Value that copies a stored C++ value.
template <class T>
class ConstantValue final : public Value {
public:
    explicit ConstantValue(T value) : value_(std::move(value)) {}
    void Apply(void* address, const ApplyContext&) const override {
        *static_cast<T*>(address) = value_;
    }

private:
    T value_;
};

}  // namespace engine
