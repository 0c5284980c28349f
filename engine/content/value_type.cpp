/*
 * Keeps track of where in a JSON file the compiler is, so that an error can name the exact value.
 * Step objects lengthen one shared pointer string as the reading descends, and Error reports
 * whatever the string holds at that moment.
 */
#include "engine/content/value_type.h"

#include "engine/content/content_errors.h"

namespace engine {

CompileContext::CompileContext(std::string file, ContentErrors& errors, ReferenceResolver* resolver,
                               ContentLibrary* library)
    : file_(std::move(file)), errors_(errors), resolver_(resolver), library_(library) {}

void CompileContext::Error(std::string message) {
    errors_.Report(file_, pointer_, std::move(message));
}

// The old length is taken before anything is appended, and the destructor cuts back to it, so
// nested steps must end in reverse order. At "/fields", the key "a/b" gives "/fields/a~1b".
CompileContext::Step::Step(CompileContext& context, std::string_view key)
    : context_(context), length_(context.pointer_.size()) {
    // JSON pointer escaping: '~' is "~0", '/' is "~1".
    std::string& pointer = context_.pointer_;
    pointer += '/';
    for (char c : key) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
}

CompileContext::Step::Step(CompileContext& context, size_t index)
    : context_(context), length_(context.pointer_.size()) {
    context_.pointer_ += '/';
    context_.pointer_ += std::to_string(index);
}

std::string DescribeJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return json.dump();  // numbers: the number itself says most
    }
}

}  // namespace engine
