#pragma once
// A field that names a template by resource path ("Prefabs2/7"). The template is compiled the
// first time it is asked for and kept, so holding many references costs nothing until one is used.
#include <memory>
#include <string>

namespace engine {

class ContentLibrary;
struct Template;

class TemplateRef {
public:
    TemplateRef() = default;
    // A reference to the template at `resourcePath`, loaded through `library` (null: the default).
    explicit TemplateRef(std::string resourcePath, ContentLibrary* library = nullptr);

    const std::string& Path() const { return path_; }
    bool Empty() const { return path_.empty(); }
    // The compiled template, loaded on first use and kept; null when empty or when it does not
    // load (its errors were logged when it was compiled).
    std::shared_ptr<const Template> Get() const;

    bool operator==(const TemplateRef& other) const { return path_ == other.path_; }

private:
    std::string path_;
    ContentLibrary* library_ = nullptr;
    mutable std::shared_ptr<const Template> cached_;
    mutable bool asked_ = false;
};

}  // namespace engine
