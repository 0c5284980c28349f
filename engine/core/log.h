#pragma once
// The one logger. Lines go to stderr (above the minimum level) and to every capture that is
// open, so tests can read what was logged.
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

namespace Log {

// Writes one line. Thread-safe: picture workers log too.
void Write(LogLevel level, std::string_view text);

// Lines below this level are not printed (they still reach captures). Default: Info.
void SetMinimumLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(fmt, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Info, fmt::format(fmt, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(fmt, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Error, fmt::format(fmt, std::forward<Args>(args)...));
}

}  // namespace Log

// Collects every line logged while it lives. Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // True when some captured line at `level` or above contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
    void Clear();

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
};

}  // namespace engine
