/*
 * Gathers content problems in the order they are found and turns them into text. Report also logs
 * the problem, while Append only copies, so errors merged from another list are not logged twice.
 */
#include "engine/content/content_errors.h"

#include "engine/core/log.h"

namespace engine {

std::string ContentError::Text() const {
    if (Pointer.empty()) return File + ": " + Message;
    return File + ": " + Pointer + ": " + Message;
}

void ContentErrors::Report(std::string file, std::string pointer, std::string message) {
    items_.push_back({std::move(file), std::move(pointer), std::move(message)});
    Log::Error("{}", items_.back().Text());
}

void ContentErrors::Append(const ContentErrors& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

bool ContentErrors::Contains(std::string_view fragment) const {
    for (const ContentError& error : items_) {
        // The search runs over the composed text, so a fragment may span the file, the pointer and
        // the message.
        if (error.Text().find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string ContentErrors::Text() const {
    std::string text;
    for (const ContentError& error : items_) text += error.Text() + "\n";
    return text;
}

}  // namespace engine
