#pragma once
// Problems found in content files. Each names the file and the JSON pointer of the bad value, so
// the game's log, the tests and the authoring tool can say exactly what to fix.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentError {
    std::string File;     // the file as it was opened
    std::string Pointer;  // JSON pointer of the bad value; empty for the whole file
    std::string Message;

    // "file: /pointer: message", or "file: message" for the whole file.
    std::string Text() const;
};

class ContentErrors {
public:
    // Records an error and writes it to the log as an error line.
    void Report(std::string file, std::string pointer, std::string message);
    // Records errors that were logged already (those of an included template).
    void Append(const ContentErrors& other);

    bool Empty() const { return items_.empty(); }
    size_t Size() const { return items_.size(); }
    const std::vector<ContentError>& Items() const { return items_; }
    // True when the text of some error contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Every error's text, one per line.
    std::string Text() const;

private:
    std::vector<ContentError> items_;
};

}  // namespace engine
