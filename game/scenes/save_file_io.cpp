/*
 * Reads and replaces whole files, reporting failures as results that name the path.
 * WriteFileAtomically writes a temporary beside the target, flushes and closes it, renames it over
 * the target and then syncs the folder; the flush must come before the rename, or the final name
 * could point at bytes not yet on the disk. RemoveStaleTemporaries finds leftovers by the same
 * ".tmp.<pid>." naming, so the two must change together.
 */
#include "game/scenes/save_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

engine::nrbf::Error FileError(const std::string& path, const std::string& what) {
    return {path + ": " + what, std::nullopt};
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying a write that makes no progress could loop
        // forever.
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Makes the rename itself durable: a crash right after it must not bring the old name back.
void SyncFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: the rename has already happened, and only its durability is in question.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

engine::nrbf::Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::error_code ec;
    // With an error code these queries return false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    if (!std::filesystem::exists(path, ec)) return FileError(path, "the file is missing");
    if (!std::filesystem::is_regular_file(path, ec)) return FileError(path, "not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileError(path, "cannot open the file: " + ErrnoText());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return FileError(path, "cannot read the file: " + ErrnoText());
    return bytes;
}

SaveStatus WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A name of this writer's own: two writers of one file (two game windows, say) never rename
    // each other's half-written temporary over the file.
    static std::atomic<unsigned> counter{0};
    // Process 41 writing "a.bin" first uses "a.bin.tmp.41.0". Staying in the target's folder keeps
    // the rename within one file system, where it replaces the file in a single step.
    const std::string temp =
        path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileError(path, "cannot write the file: " + ErrnoText());
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The text is taken now because close may overwrite errno; the rename branch does the same
    // before its unlink.
    const std::string writeError = written ? "" : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return FileError(path, "cannot write the file: " + (written ? ErrnoText() : writeError));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = ErrnoText();
        ::unlink(temp.c_str());
        return FileError(path, "cannot replace the file: " + why);
    }
    SyncFolder(path);
    return std::monostate{};
}

void RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    const std::string own = ".tmp." + std::to_string(::getpid()) + ".";
    // A folder that cannot be opened gives an empty range, so nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The closing dot in own keeps process 12 from taking a file of process 123 for its own.
        if (name.find(".tmp.") != std::string::npos && name.find(own) == std::string::npos) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace game
