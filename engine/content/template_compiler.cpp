/*
 * Compiles the JSON of a template or scene into the flat node and component arrays of a Template,
 * recording problems in its Errors and leaving out pieces it cannot read where the rest can still
 * be used. CompileTemplate and CompileScene read the document and hand it to a TemplateCompiler,
 * which works in two passes: it first adds nodes and components depth first, copying in included
 * templates, and then parses the field values queued on the way. References therefore resolve
 * against the finished tree. The stack of compile frames is handed on with each include, so that a
 * template leading back to itself is noticed.
 */
#include "engine/content/template_compiler.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/content/layer_names.h"
#include "engine/content/registry.h"

namespace engine {
namespace {

// These three lists only feed the unknown-key messages. The keys accepted are decided in
// ReadNodeProperty and its callers, so a new key has to be added in both places.
constexpr const char* kNodeKeys =
    "name, active, layer, position, rotation, scale, keep, components, children";
constexpr const char* kInstanceKeys =
    "template, overrides, name, active, layer, position, rotation, scale, keep";
constexpr const char* kOverrideKeys =
    "name, active, layer, position, rotation, scale, keep, components";

// Reads and parses a JSON file (comments allowed); false, with an error, when it cannot.
bool ReadJsonFile(const std::string& file, ContentErrors& errors, Json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.Report(file, "", "cannot open the file");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = Json::parse(text.str(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
        std::string what = e.what();
        if (const size_t end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
        errors.Report(file, "", "malformed JSON: " + what);
        return false;
    }
    return true;
}

// Compiles one document into `out`. It passes itself to context_ as the reference resolver, so
// that references in field values can be looked up in the tree through ResolveNode and
// ResolveComponent.
class TemplateCompiler final : public ReferenceResolver {
public:
    TemplateCompiler(ContentLibrary& library, Template& out, std::vector<CompileFrame>& stack)
        : library_(library),
          out_(out),
          stack_(stack),
          context_(out.File, out.Errors, this, &library) {}

    // Loaded is set last, and only when the root got index 0. A root that was left out gives -1;
    // one that is itself a template instance gives 0 too, since its copied nodes start at the
    // front of the empty list.
    void CompileTemplateRoot(const Json& root) {
        if (!root.is_object()) {
            context_.Error("a template file holds one node object, got " + DescribeJson(root));
            return;
        }
        const int index = CompileEntry(root, -1);
        CompilePendingFields();
        out_.Loaded = index == 0;
    }

    void CompileSceneRoot(const Json& root) {
        out_.IsScene = true;
        AddNode({});  // the scene itself
        if (!root.is_object()) {
            context_.Error("a scene file holds an object with \"nodes\", got " +
                           DescribeJson(root));
            return;
        }
        // Set before the nodes are read, so a bad top-level entry costs only itself and the rest
        // of the scene still loads.
        out_.Loaded = true;
        for (const auto& [key, value] : root.items()) {
            CompileContext::Step step(context_, key);
            if (key != "nodes") {
                context_.Error("unknown key '" + key + "' of a scene (nodes)");
            } else if (!value.is_array()) {
                context_.Error("expected an array of nodes, got " + DescribeJson(value));
            } else {
                for (size_t i = 0; i < value.size(); ++i) {
                    CompileContext::Step at(context_, i);
                    CompileEntry(value[i], 0);
                }
            }
        }
        CompilePendingFields();
    }

    int ResolveNode(std::string_view path, std::string& error) override {
        return FindNode(0, path, error);
    }

    int ResolveComponent(std::string_view nodePath, const ComponentType& type, int ordinal,
                         std::string& error) override {
        const int node = FindNode(0, nodePath, error);
        return node < 0 ? -1 : FindComponent(node, nodePath, type, ordinal, error);
    }

private:
    // Field values wait until the whole tree is known, so references can point anywhere in it.
    struct PendingFields {
        // An index, not a pointer, since out_.Components may reallocate while the tree grows.
        // Fields does point into the JSON document, which therefore has to outlive the second
        // pass.
        int Component;
        const Json* Fields;
        std::string Pointer;
    };

    // children_ and components_ gain one entry per node here, which keeps them parallel to
    // out_.Nodes. The parent has to be added already, because its child list is extended.
    int AddNode(TemplateNode node) {
        const int index = int(out_.Nodes.size());
        if (node.Parent >= 0) children_[size_t(node.Parent)].push_back(index);
        out_.Nodes.push_back(std::move(node));
        children_.emplace_back();
        components_.emplace_back();
        return index;
    }

    int AddComponent(TemplateComponent component) {
        const int index = int(out_.Components.size());
        components_[size_t(component.Node)].push_back(index);
        out_.Components.push_back(std::move(component));
        return index;
    }

    // A node or a template instance; returns the index of its node, or -1 when it is left out.
    int CompileEntry(const Json& entry, int parent) {
        if (!entry.is_object()) {
            context_.Error("expected a node object, got " + DescribeJson(entry));
            return -1;
        }
        return entry.contains("template") ? CompileInstance(entry, parent)
                                          : CompileNode(entry, parent);
    }

    // Components and children are only remembered during the key loop, because both need the
    // node's index and the node is added after its properties are read. Components go in before
    // children, whatever the key order in the file, so that out_.Components stays grouped in node
    // order.
    int CompileNode(const Json& entry, int parent) {
        TemplateNode node;
        node.Parent = parent;
        const Json* components = nullptr;
        const Json* children = nullptr;
        for (const auto& [key, value] : entry.items()) {
            CompileContext::Step step(context_, key);
            if (ReadNodeProperty(key, value, node)) continue;
            if (key == "components") {
                components = &value;
            } else if (key == "children") {
                children = &value;
            } else {
                context_.Error(fmt::format("unknown key '{}' of a node ({})", key, kNodeKeys));
            }
        }
        // Numbering is depth first: a root with children A and B, where A has a child C, gives
        // root 0, A 1, C 2, B 3.
        const int index = AddNode(std::move(node));
        if (components) {
            CompileContext::Step step(context_, "components");
            CompileComponents(*components, index);
        }
        if (children) {
            CompileContext::Step step(context_, "children");
            if (!children->is_array()) {
                context_.Error("expected an array of nodes, got " + DescribeJson(*children));
            } else {
                for (size_t i = 0; i < children->size(); ++i) {
                    CompileContext::Step at(context_, i);
                    CompileEntry((*children)[i], index);
                }
            }
        }
        return index;
    }

    // Reads one of the properties every node has; false when `key` is not one of them. A bad
    // value is reported and leaves the property as it was.
    bool ReadNodeProperty(const std::string& key, const Json& value, TemplateNode& node) {
        // True means the key was recognised, even when its value was bad; otherwise the callers
        // would report it again as an unknown key.
        if (key == "name") {
            if (value.is_string()) {
                node.Name = value.get<std::string>();
            } else {
                context_.Error("expected a string, got " + DescribeJson(value));
            }
        } else if (key == "active" || key == "keep") {
            if (value.is_boolean()) {
                (key == "active" ? node.Active : node.KeepAcrossScenes) = value.get<bool>();
            } else {
                context_.Error("expected true or false, got " + DescribeJson(value));
            }
        } else if (key == "layer") {
            ReadLayer(value, node.Layer);
        } else if (key == "position") {
            glm::vec3 position(0.0f);
            // Read into a local, so that a list that fails partway cannot leave a half-written
            // position on the node.
            if (ReadFloats(value, context_, &position[0], 3, true)) node.Position = position;
        } else if (key == "rotation") {
            ReadRotation(value, node.Rotation);
        } else if (key == "scale") {
            if (value.is_number()) {
                node.Scale = glm::vec3(value.get<float>());
            } else {
                glm::vec3 scale(1.0f);
                if (ReadFloats(value, context_, &scale[0], 3, true)) {
                    if (value.size() == 2) scale.z = 1.0f;
                    node.Scale = scale;
                }
            }
        } else {
            return false;
        }
        return true;
    }

    void ReadLayer(const Json& value, int& layer) {
        if (value.is_string()) {
            const int index = LayerNames::Find(value.get_ref<const std::string&>());
            if (index < 0) {
                context_.Error("unknown layer " + value.dump());
            } else {
                layer = index;
            }
            return;
        }
        int64_t index = 0;
        uint64_t unused = 0;
        if (value.is_number() &&
            ReadInteger(value, context_, 0, LayerNames::kCount - 1, index, unused)) {
            // A number that ReadInteger refuses leaves the layer unchanged and gets no message
            // here; only a value of another kind is reported below.
            layer = int(index);
        } else if (!value.is_number()) {
            context_.Error("expected a layer name or number, got " + DescribeJson(value));
        }
    }

    // Degrees about z, or a quaternion [x, y, z, w].
    void ReadRotation(const Json& value, glm::quat& rotation) {
        if (value.is_number()) {
            rotation = glm::angleAxis(glm::radians(value.get<float>()), glm::vec3(0, 0, 1));
            return;
        }
        float q[4];
        if (!ReadFloats(value, context_, q, 4, false)) return;
        // The file puts w last and this constructor takes it first: [0, 0, 0, 1] becomes the
        // identity (1, 0, 0, 0).
        const glm::quat read(q[3], q[0], q[1], q[2]);
        // Normalizing divides by the length, so a quaternion of almost no length is refused first.
        // Others need not be unit length: [0, 0, 0, 2] ends up as [0, 0, 0, 1].
        if (glm::length(read) < 1e-6f) {
            context_.Error("a rotation quaternion cannot be zero");
            return;
        }
        rotation = glm::normalize(read);
    }

    // A component is added only when its type is known. Other mistakes in an entry are reported
    // and the component stays; a bad "enabled", for instance, leaves it enabled.
    void CompileComponents(const Json& list, int node) {
        if (!list.is_array()) {
            context_.Error("expected an array of components, got " + DescribeJson(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            CompileContext::Step at(context_, i);
            const Json& entry = list[i];
            if (!entry.is_object()) {
                context_.Error("expected a component object, got " + DescribeJson(entry));
                continue;
            }
            TemplateComponent component;
            component.Node = node;
            const Json* fields = nullptr;
            bool typed = false;
            for (const auto& [key, value] : entry.items()) {
                CompileContext::Step step(context_, key);
                if (key == "type") {
                    typed = true;
                    if (!value.is_string()) {
                        context_.Error("expected a component type name, got " +
                                       DescribeJson(value));
                    } else if (!(component.Type = Registry::Instance().FindComponent(
                                     value.get_ref<const std::string&>()))) {
                        context_.Error("unknown component type " + value.dump());
                    }
                } else if (key == "enabled") {
                    if (value.is_boolean()) {
                        component.Enabled = value.get<bool>();
                    } else {
                        context_.Error("expected true or false, got " + DescribeJson(value));
                    }
                } else if (key == "fields") {
                    fields = &value;
                } else {
                    context_.Error("unknown key '" + key +
                                   "' of a component (type, enabled, fields)");
                }
            }
            if (!typed) context_.Error("a component needs a \"type\"; it is left out");
            if (!component.Type) continue;
            const int index = AddComponent(std::move(component));
            // The step for "fields" ended with the key loop, so its part of the pointer is added
            // by hand; the second pass needs it to place errors.
            if (fields) pending_.push_back({index, fields, context_.Pointer() + "/fields"});
        }
    }

    // The included nodes are copied first and the instance's own keys applied afterwards, whatever
    // their order in the file. Names, positions and overrides thus change the copies and not the
    // included template, which is held as const. Returns the index of the copied root.
    int CompileInstance(const Json& entry, int parent) {
        std::string path;
        {
            CompileContext::Step step(context_, "template");
            const Json& value = entry["template"];
            std::string why;
            if (!value.is_string()) {
                context_.Error("expected a template resource path, got " + DescribeJson(value));
                return -1;
            }
            path = value.get<std::string>();
            if (!ResourcePaths::IsValid(path, &why)) {
                context_.Error("\"" + path + "\": " + why);
                return -1;
            }
            // Has to come before LoadIncluded, which would otherwise be asked for a template that
            // is still being compiled.
            if (IsCycle(path)) return -1;
        }
        std::shared_ptr<const Template> included = library_.LoadIncluded(path, stack_);
        out_.Errors.Append(included->Errors);
        if (!included->Loaded) {
            context_.Error("the template \"" + path + "\" did not load; this instance is left out");
            return -1;
        }

        // Both bases are taken before anything is copied. With 3 nodes present, included nodes 0
        // and 1 land at 3 and 4; a Parent of 0 becomes 3, and the included root, whose Parent is
        // -1, hangs under `parent`.
        const int nodeBase = int(out_.Nodes.size());
        const int componentBase = int(out_.Components.size());
        for (const TemplateNode& node : included->Nodes) {
            TemplateNode copy = node;
            copy.Parent = node.Parent < 0 ? parent : node.Parent + nodeBase;
            AddNode(std::move(copy));
        }
        for (const TemplateComponent& component : included->Components) {
            TemplateComponent copy = component;
            copy.Node += nodeBase;
            for (FieldSetter& setter : copy.Setters) {
                // Added, not assigned, since a nested include may have shifted it already: a
                // setter with NodeBase 2, copied with a node base of 3, ends at 5. The parsed
                // value stays shared, and only the offsets differ between copies.
                setter.NodeBase += nodeBase;
                setter.ComponentBase += componentBase;
            }
            AddComponent(std::move(copy));
        }

        for (const auto& [key, value] : entry.items()) {
            CompileContext::Step step(context_, key);
            if (key == "template" || ReadNodeProperty(key, value, out_.Nodes[size_t(nodeBase)]))
                continue;
            if (key == "overrides") {
                ReadOverrides(value, nodeBase, path);
            } else {
                context_.Error(fmt::format("unknown key '{}' of a template instance ({})", key,
                                           kInstanceKeys));
            }
        }
        return nodeBase;
    }

    // True (with an error) when `path` is being compiled already: including it would never end.
    bool IsCycle(const std::string& path) {
        // stack_ holds the templates being compiled, outermost first. With A, B and C on it and C
        // including B, i is 1 and the message shows "B -> C -> B".
        for (size_t i = 0; i < stack_.size(); ++i) {
            if (stack_[i].ResourcePath != path) continue;
            std::string chain;
            for (size_t j = i; j < stack_.size(); ++j) chain += stack_[j].ResourcePath + " -> ";
            // The frames above the repeated one lack this instance only because of where compiling
            // began, so they are marked and CompileTemplate clears their Keep. In the example that
            // is C, which could include B if it were compiled first; B itself is not marked.
            for (size_t j = i + 1; j < stack_.size(); ++j) stack_[j].DependsOnIncluder = true;
            context_.Error(fmt::format("\"{}\" includes itself ({}{}); this instance is left out",
                                       path, chain, path));
            return true;
        }
        return false;
    }

    // {"<node path in the instance>": {<node properties>, "components": {"Type": {fields}}}}
    void ReadOverrides(const Json& overrides, int instanceRoot, const std::string& templatePath) {
        if (!overrides.is_object()) {
            context_.Error("expected an object of node paths, got " + DescribeJson(overrides));
            return;
        }
        for (const auto& [path, override] : overrides.items()) {
            CompileContext::Step step(context_, path);
            std::string error;
            // Looked up by current names, and a "name" override takes effect at once, so renaming
            // a node changes the path by which later entries reach it and its descendants.
            const int node = FindNode(instanceRoot, path, error);
            if (node < 0) {
                context_.Error(error + " in the instance of \"" + templatePath + "\"");
                continue;
            }
            if (!override.is_object()) {
                context_.Error("expected an object of node properties, got " +
                               DescribeJson(override));
                continue;
            }
            for (const auto& [key, value] : override.items()) {
                CompileContext::Step at(context_, key);
                if (ReadNodeProperty(key, value, out_.Nodes[size_t(node)])) continue;
                if (key == "components") {
                    ReadComponentOverrides(value, node, path);
                } else {
                    context_.Error(
                        fmt::format("unknown key '{}' of an override ({})", key, kOverrideKeys));
                }
            }
        }
    }

    void ReadComponentOverrides(const Json& components, int node, const std::string& nodePath) {
        if (!components.is_object()) {
            context_.Error("expected an object of component types, got " +
                           DescribeJson(components));
            return;
        }
        // The ordinal counts components of one type on the node, from 0, so "Type[1]" is the
        // second of them. A bad key is reported and skipped, and the others still apply.
        for (const auto& [key, fields] : components.items()) {
            CompileContext::Step step(context_, key);
            std::string_view typeName;
            int ordinal = 0;
            if (!ParseComponentName(key, typeName, ordinal)) {
                context_.Error("bad component index in '" + key + "' (write \"Type[1]\")");
                continue;
            }
            const ComponentType* type = Registry::Instance().FindComponent(typeName);
            if (!type) {
                context_.Error("unknown component type '" + std::string(typeName) + "'");
                continue;
            }
            std::string error;
            const int component = FindComponent(node, nodePath, *type, ordinal, error);
            if (component < 0) {
                context_.Error(error);
                continue;
            }
            // The setters copied from the included template are already on the component, so
            // these, compiled in the second pass, end up after them.
            pending_.push_back({component, &fields, context_.Pointer()});
        }
    }

    // Runs after the last node and component is added, so a reference may name a node that comes
    // later in the file, and the indices it resolves to stay right.
    void CompilePendingFields() {
        for (const PendingFields& pending : pending_) {
            CompileContext::Jump jump(context_, pending.Pointer);
            TemplateComponent& component = out_.Components[size_t(pending.Component)];
            // The bases are 0 because references were resolved against this document's own
            // indices; CompileInstance shifts them when another document includes this one.
            for (auto& [field, value] : CompileFields(*component.Type, *pending.Fields, context_))
                component.Setters.push_back({field, std::move(value), 0, 0});
        }
        pending_.clear();
    }

    // The node at `path` below node `from` ("." is `from` itself); -1 with `error` set.
    int FindNode(int from, std::string_view path, std::string& error) const {
        if (path == ".") {
            if (out_.IsScene && from == 0) {
                error = "a scene has no root node: name a top-level node";
                return -1;
            }
            return from;
        }
        int node = from;
        std::string_view rest = path;
        // Follows one name per pass. For "A/B" the first pass finds A and leaves "B"; the second
        // has no slash and returns. "A/" leaves an empty rest, which is refused, as are "" and
        // "A//B".
        while (true) {
            const size_t slash = rest.find('/');
            const std::string_view name = rest.substr(0, slash);
            if (name.empty()) {
                error = fmt::format(
                    "bad node path \"{}\" (write \".\", \"Child\" or \"Child/Grandchild\")", path);
                return -1;
            }
            int next = -1;
            // Sibling names need not be unique: the first match wins, and a later sibling of the
            // same name cannot be reached by path.
            for (int child : children_[size_t(node)]) {
                if (out_.Nodes[size_t(child)].Name == name) {
                    next = child;
                    break;
                }
            }
            if (next < 0) {
                error = fmt::format("no node \"{}\"", path);
                return -1;
            }
            node = next;
            if (slash == std::string_view::npos) return node;
            rest = rest.substr(slash + 1);
        }
    }

    int FindComponent(int node, std::string_view nodePath, const ComponentType& type, int ordinal,
                      std::string& error) const {
        // Types are compared by address, so a derived type does not count. On a node holding types
        // P, Q, P, ordinal 1 of P is the third component; ordinal 2 finds none, and `seen` then
        // holds the total, 2, for the message.
        int seen = 0;
        for (int component : components_[size_t(node)]) {
            if (out_.Components[size_t(component)].Type != &type) continue;
            if (seen++ == ordinal) return component;
        }
        error = ordinal == 0 ? fmt::format("no {} on \"{}\"", type.Name(), nodePath)
                             : fmt::format("\"{}\" has {} {} (asked for [{}])", nodePath, seen,
                                           type.Name(), ordinal);
        return -1;
    }

    ContentLibrary& library_;
    Template& out_;
    std::vector<CompileFrame>& stack_;
    CompileContext context_;
    std::vector<std::vector<int>> children_;    // per node, in order
    std::vector<std::vector<int>> components_;  // per node, indices into out_.Components
    std::vector<PendingFields> pending_;
};

}  // namespace

CompiledTemplate CompileTemplate(ContentLibrary& library, const ResourcePaths& paths,
                                 std::string_view resourcePath, std::vector<CompileFrame>& stack) {
    // Keep starts true, so the result for an invalid path or unreadable file, which is not Loaded
    // but carries its errors, is marked to be kept as well.
    CompiledTemplate compiled{std::make_shared<Template>(), true};
    Template& out = *compiled.Result;
    out.ResourcePath = std::string(resourcePath);
    std::string why;
    if (!ResourcePaths::IsValid(resourcePath, &why)) {
        out.File = out.ResourcePath;
        out.Errors.Report(out.File, "", why);
        return compiled;
    }
    out.File = paths.TemplateFile(resourcePath).string();
    Json document;
    if (!ReadJsonFile(out.File, out.Errors, document)) return compiled;

    stack.push_back({out.ResourcePath});
    // Catching here lets the pop below run after a failed compile, so the stack goes back to the
    // including template as it was.
    try {
        TemplateCompiler(library, out, stack).CompileTemplateRoot(document);
    } catch (const std::exception& e) {
        out.Errors.Report(out.File, "", std::string("cannot be compiled: ") + e.what());
        out.Loaded = false;
    }
    // Read before the pop and through back(), since nested includes may have set the flag and made
    // the vector reallocate.
    compiled.Keep = !stack.back().DependsOnIncluder;
    stack.pop_back();
    return compiled;
}

std::shared_ptr<Template> CompileScene(ContentLibrary& library, const ResourcePaths& paths,
                                       int index) {
    auto out = std::make_shared<Template>();
    out->ResourcePath = "scenes/" + std::to_string(index);
    out->File = paths.SceneFile(index).string();
    Json document;
    if (!ReadJsonFile(out->File, out->Errors, document)) return out;
    // The stack starts empty: a scene has no frame of its own, and only the templates it includes
    // are checked for cycles.
    std::vector<CompileFrame> stack;
    try {
        TemplateCompiler(library, *out, stack).CompileSceneRoot(document);
    } catch (const std::exception& e) {
        out->Errors.Report(out->File, "", std::string("cannot be compiled: ") + e.what());
        // CompileSceneRoot sets Loaded before it reads the nodes, so it has to be taken back here,
        // or a half-compiled scene would count as loaded.
        out->Loaded = false;
    }
    return out;
}

}  // namespace engine
