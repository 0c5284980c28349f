/*
 * Caches compiled templates by path and scenes by index, and builds instances from them. A request
 * looks in the cache under the lock, compiles without it on a miss, then locks again to store the
 * result. Compilation may come back through LoadIncluded for nested templates, with the stack
 * carrying the chain of includers. The free functions at the end forward to the default library.
 */
#include "engine/content/content_library.h"

#include "engine/content/template_compiler.h"

namespace engine {

ContentLibrary::ContentLibrary(ResourcePaths paths) : paths_(std::move(paths)) {}

ContentLibrary& ContentLibrary::Default() {
    static ContentLibrary library;
    return library;
}

ResourcePaths ContentLibrary::Paths() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, made while the lock is held, so the caller can use it while another thread
    // changes the root.
    return paths_;
}

void ContentLibrary::SetPaths(ResourcePaths paths) {
    std::lock_guard lock(mutex_);
    paths_ = std::move(paths);
    // Results of the old root must go with it, since the keys do not say which root they came
    // from. Anyone still holding a template keeps it alive through the shared pointer.
    templates_.clear();
    scenes_.clear();
}

void ContentLibrary::Clear() {
    std::lock_guard lock(mutex_);
    templates_.clear();
    scenes_.clear();
}

std::shared_ptr<const Template> ContentLibrary::Load(std::string_view resourcePath) {
    // A direct load has no includers, so it starts with an empty stack.
    std::vector<CompileFrame> stack;
    return LoadIncluded(resourcePath, stack);
}

std::shared_ptr<const Template> ContentLibrary::LoadIncluded(std::string_view resourcePath,
                                                             std::vector<CompileFrame>& stack) {
    const std::string key(resourcePath);
    ResourcePaths paths;
    {
        std::lock_guard lock(mutex_);
        if (auto it = templates_.find(key); it != templates_.end()) return it->second;
        // Copied so that the compilation works with one set of paths and needs no lock.
        paths = paths_;
    }
    // Compile without the lock: included templates come back through here.
    CompiledTemplate compiled = CompileTemplate(*this, paths, resourcePath, stack);
    // A result shaped by its includers goes back to this caller only. Caching it would give the
    // cut-off form to a later load from elsewhere.
    if (!compiled.Keep) return compiled.Result;
    std::lock_guard lock(mutex_);
    // Another thread may have compiled it meanwhile; the first one kept wins.
    return templates_.emplace(key, std::move(compiled.Result)).first->second;
}

std::shared_ptr<const Template> ContentLibrary::LoadSceneFile(int index) {
    ResourcePaths paths;
    {
        std::lock_guard lock(mutex_);
        if (auto it = scenes_.find(index); it != scenes_.end()) return it->second;
        paths = paths_;
    }
    std::shared_ptr<const Template> scene = CompileScene(*this, paths, index);
    std::lock_guard lock(mutex_);
    // As with templates, emplace leaves an entry that is already there, so threads that raced on
    // one scene all get the same object.
    return scenes_.emplace(index, std::move(scene)).first->second;
}

Node* ContentLibrary::Instantiate(World& world, std::string_view resourcePath, Node* parent,
                                  ContentErrors* errors) {
    std::shared_ptr<const Template> templ = Load(resourcePath);
    // Added before building, so the caller receives the errors even when the build returns null.
    if (errors) errors->Append(templ->Errors);
    return engine::Instantiate(world, *templ, parent);
}

Node* ContentLibrary::Instantiate(World& world, std::string_view resourcePath, Node* parent,
                                  glm::vec3 worldPosition, ContentErrors* errors) {
    std::shared_ptr<const Template> templ = Load(resourcePath);
    if (errors) errors->Append(templ->Errors);
    return engine::Instantiate(world, *templ, parent, worldPosition);
}

bool ContentLibrary::LoadScene(World& world, int index, ContentErrors* errors) {
    std::shared_ptr<const Template> scene = LoadSceneFile(index);
    if (errors) errors->Append(scene->Errors);
    return BuildScene(world, *scene);
}

Node* Instantiate(World& world, std::string_view resourcePath, Node* parent,
                  ContentErrors* errors) {
    return ContentLibrary::Default().Instantiate(world, resourcePath, parent, errors);
}

Node* Instantiate(World& world, std::string_view resourcePath, Node* parent,
                  glm::vec3 worldPosition, ContentErrors* errors) {
    return ContentLibrary::Default().Instantiate(world, resourcePath, parent, worldPosition,
                                                 errors);
}

bool LoadScene(World& world, int index, ContentErrors* errors) {
    return ContentLibrary::Default().LoadScene(world, index, errors);
}

}  // namespace engine
