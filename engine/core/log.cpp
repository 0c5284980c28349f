/*
 * Sends each log line to stderr and to the captures that are open, with one mutex guarding the
 * minimum level, the capture list and the entries inside each capture. A capture puts its own
 * address in the list when built and takes it out when destroyed, so Write can append through the
 * raw pointer in between.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogLevel minimumLevel = LogLevel::Info;
std::vector<LogCapture*> captures;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex);
    for (LogCapture* capture : captures) capture->entries_.push_back({level, std::string(text)});
    if (level >= minimumLevel) {
        // A string_view need not end in a null character, so its length goes in as the precision
        // of %.*s.
        std::fprintf(stderr, "taletown %s: %.*s\n", LevelName(level), int(text.size()),
                     text.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(logMutex);
    minimumLevel = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    std::erase(captures, this);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(logMutex);
    // A copy is made under the lock, as a reference would be read after the lock is released.
    return entries_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(logMutex);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.Level >= level && e.Text.find(text) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(logMutex);
    entries_.clear();
}

}  // namespace engine
