#pragma once
// Loads templates and scenes from a content root, compiles each once and keeps it, and builds
// instances from them. The cache is locked, so files may be compiled on a worker thread while
// the main loop builds from what is loaded; building itself belongs to the main loop.
//
//   Node* cup = engine::Instantiate(world, "Prefabs2/12", nullptr, {x, y, 50});
//   engine::LoadScene(world, 2);  // after world.DestroySceneNodes()
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/resource_paths.h"
#include "engine/content/template.h"

namespace engine {

class Node;
class TemplateRef;
class World;

// One template being compiled, with the templates that include it below it on the stack.
struct CompileFrame {
    std::string ResourcePath;
    // An inclusion cycle was cut above this frame, so what it compiled to depends on where it
    // was included from: it is not kept.
    bool DependsOnIncluder = false;
};

class ContentLibrary {
public:
    explicit ContentLibrary(ResourcePaths paths = ResourcePaths());
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // The library the game uses, rooted at the source tree's content/ until SetPaths.
    static ContentLibrary& Default();

    ResourcePaths Paths() const;
    // Points the library at another content root and forgets everything compiled.
    void SetPaths(ResourcePaths paths);
    // Forgets everything compiled (the files changed).
    void Clear();

    // The template at `resourcePath`, compiled on first use and kept. Never null: when nothing
    // can be built, Loaded is false. Its Errors list every problem (logged once, when compiled).
    std::shared_ptr<const Template> Load(std::string_view resourcePath);
    // Scene `index`, compiled on first use and kept, like Load.
    std::shared_ptr<const Template> LoadSceneFile(int index);
    // Load, from inside the compilation of the templates on `stack` (which include this one).
    std::shared_ptr<const Template> LoadIncluded(std::string_view resourcePath,
                                                 std::vector<CompileFrame>& stack);

    // Builds the template at `resourcePath` under `parent` (null: a new root), its root at the
    // template's own place, and returns the root; null when the template does not load. The
    // template's errors are added to `errors` when given.
    Node* Instantiate(World& world, std::string_view resourcePath, Node* parent = nullptr,
                      ContentErrors* errors = nullptr);
    // The same with the root placed at `worldPosition`.
    Node* Instantiate(World& world, std::string_view resourcePath, Node* parent,
                      glm::vec3 worldPosition, ContentErrors* errors = nullptr);
    // Builds scene `index` as new roots (clearing the old scene is the caller's business); false
    // when its file does not load. Its errors are added to `errors` when given.
    bool LoadScene(World& world, int index, ContentErrors* errors = nullptr);

private:
    mutable std::mutex mutex_;
    ResourcePaths paths_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
    std::unordered_map<int, std::shared_ptr<const Template>> scenes_;
};

// Builds `templ` under `parent` (null: a new root) and returns its root, or null when it has
// nothing to build. Every node and component is made and every field set, references resolved to
// the new nodes and components; then Awake and OnEnable run in tree order on what is active.
Node* Instantiate(World& world, const Template& templ, Node* parent = nullptr);
// The same with the root placed at `worldPosition` (its rotation and scale stay the template's).
Node* Instantiate(World& world, const Template& templ, Node* parent, glm::vec3 worldPosition);
// Builds the referenced template; null when the reference is empty or the template does not load.
Node* Instantiate(World& world, const TemplateRef& ref, Node* parent, glm::vec3 worldPosition);
// Builds the scene `scene` as new roots, then runs Awake and OnEnable root by root; false when
// it is not a loaded scene.
bool BuildScene(World& world, const Template& scene);

// ContentLibrary::Default().Instantiate(...)
Node* Instantiate(World& world, std::string_view resourcePath, Node* parent = nullptr,
                  ContentErrors* errors = nullptr);
Node* Instantiate(World& world, std::string_view resourcePath, Node* parent,
                  glm::vec3 worldPosition, ContentErrors* errors = nullptr);
// ContentLibrary::Default().LoadScene(...)
bool LoadScene(World& world, int index, ContentErrors* errors = nullptr);

}  // namespace engine
