// Building instances from compiled templates and scenes (declared in content_library.h).
#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/content/template_ref.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Copies the template's node settings onto a fresh node. Position, rotation and scale are local,
// so they are relative to the parent.
void SetUp(Node& node, const TemplateNode& spec) {
    if (!spec.Active) node.SetActive(false);
    node.SetLayer(spec.Layer);
    node.SetLocalPosition(spec.Position);
    node.SetLocalRotation(spec.Rotation);
    node.SetLocalScale(spec.Scale);
    if (spec.KeepAcrossScenes) node.SetKeepAcrossScenes(true);
}

// Makes the nodes after `nodes[first - 1]`, then every component, then sets every field.
void BuildRest(World& world, const Template& templ, std::vector<Node*>& nodes, size_t first) {
    for (size_t i = first; i < templ.Nodes.size(); ++i) {
        const TemplateNode& spec = templ.Nodes[i];
        // The parent is looked up among the nodes made so far, so a template must list each parent
        // before its children. In a scene, entry 0 is null, and a node with parent 0 becomes a
        // root.
        nodes[i] = world.CreateNode(spec.Name, nodes[size_t(spec.Parent)]);
        SetUp(*nodes[i], spec);
    }
    // A second pass, after the nodes, fills a table in the template's order, which the setters
    // below index into.
    std::vector<Component*> components(templ.Components.size());
    for (size_t i = 0; i < templ.Components.size(); ++i) {
        const TemplateComponent& spec = templ.Components[i];
        components[i] = world.AddComponent(*nodes[size_t(spec.Node)], spec.Type->Create());
        if (!spec.Enabled) components[i]->SetEnabled(false);
    }
    // Fields come last because a reference may point to a node or component listed later, and by
    // now all of them exist.
    for (size_t i = 0; i < templ.Components.size(); ++i) {
        const TemplateComponent& spec = templ.Components[i];
        // Setters work on an untyped pointer to the concrete class, which can differ from the
        // Component address when a class has several bases, so the type does the conversion.
        void* owner = spec.Type->Owner(*components[i]);
        for (const FieldSetter& setter : spec.Setters) {
            // The tables are shifted to the setter's own base, so its indices count from there:
            // with a NodeBase of 5, index 2 reaches nodes[7].
            const ApplyContext context{nodes.data() + setter.NodeBase,
                                       components.data() + setter.ComponentBase};
            setter.Compiled->Apply(setter.Field->Address(owner), context);
        }
    }
}

// Refuses scenes and unloaded templates before it touches the world, so a failed call leaves no
// half-built nodes behind.
Node* Build(World& world, const Template& templ, Node* parent, const glm::vec3* worldPosition) {
    if (templ.IsScene) {
        Log::Error("{}: a scene is built with LoadScene, not instantiated", templ.File);
        return nullptr;
    }
    if (!templ.Loaded) {
        Log::Error("{}: nothing to instantiate: the template did not load", templ.File);
        return nullptr;
    }
    std::vector<Node*> nodes(templ.Nodes.size());
    Node* root = world.CreateNode(templ.Nodes[0].Name, parent);
    // The scope needs the root, so the root is created first, but everything that configures it or
    // adds to it happens inside the scope.
    World::BuildScope scope(world, root);
    SetUp(*root, templ.Nodes[0]);
    // Must follow SetUp, which writes the template's local position and would overwrite this one.
    if (worldPosition) root->SetWorldPosition(*worldPosition);
    nodes[0] = root;
    BuildRest(world, templ, nodes, 1);
    return root;  // the scope ends: Awake and OnEnable run over the tree
}

}  // namespace

Node* Instantiate(World& world, const Template& templ, Node* parent) {
    return Build(world, templ, parent, nullptr);
}

Node* Instantiate(World& world, const Template& templ, Node* parent, glm::vec3 worldPosition) {
    return Build(world, templ, parent, &worldPosition);
}

Node* Instantiate(World& world, const TemplateRef& ref, Node* parent, glm::vec3 worldPosition) {
    // The local shared pointer keeps the template alive until the build is done.
    std::shared_ptr<const Template> templ = ref.Get();
    if (!templ) {
        Log::Error(
            "content: cannot instantiate {}",
            ref.Empty() ? std::string("an empty template reference") : "\"" + ref.Path() + "\"");
        return nullptr;
    }
    return Build(world, *templ, parent, &worldPosition);
}

bool BuildScene(World& world, const Template& scene) {
    if (!scene.Loaded || !scene.IsScene) {
        Log::Error("{}: the scene did not load", scene.File);
        return false;
    }
    std::vector<Node*> nodes(scene.Nodes.size(), nullptr);  // node 0, the scene, stays null
    // Handles rather than pointers, because code run while one root is activated may destroy
    // another root before its turn.
    std::vector<Handle<Node>> roots;
    {
        // One scope for the whole scene, so references between roots are set before any Awake.
        World::BuildScope scope(world, nullptr);
        // Starts at 1, since entry 0 stands for the scene itself and gets no node.
        BuildRest(world, scene, nodes, 1);
        for (size_t i = 1; i < scene.Nodes.size(); ++i) {
            if (scene.Nodes[i].Parent == 0) roots.emplace_back(nodes[i]);
        }
    }
    // Runs after the scope has closed, in the scene's order. A root that is gone or inactive by
    // its turn is skipped.
    for (const Handle<Node>& root : roots) {
        if (Node* node = root.Get(); node && node->ActiveInHierarchy())
            world.ApplyActivation(*node, true);
    }
    return true;
}

}  // namespace engine
