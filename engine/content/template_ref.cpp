/*
 * Loads a template through its library at the first request and keeps the outcome, so a failed
 * load is not tried again through the same reference.
 */
#include "engine/content/template_ref.h"

#include "engine/content/content_library.h"

namespace engine {

TemplateRef::TemplateRef(std::string resourcePath, ContentLibrary* library)
    : path_(std::move(resourcePath)), library_(library) {}

std::shared_ptr<const Template> TemplateRef::Get() const {
    if (path_.empty()) return nullptr;
    if (!asked_) {
        asked_ = true;
        cached_ = (library_ ? *library_ : ContentLibrary::Default()).Load(path_);
    }
    return cached_->Loaded ? cached_ : nullptr;
}

}  // namespace engine
