#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "engine/base/text.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFileMode = 0600;  // the player's files are no one else's business

struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// A name of its own for every write, so that two writers never share a temporary file, and none is ever opened
// through a link planted under the name it will take.
Descriptor CreateTemporaryBeside(const fs::path& path, fs::path& temporary) {
    static std::atomic<unsigned> made = 0;
    constexpr int kMostTries = 100;
    for (int tries = 0; tries < kMostTries; ++tries) {
        temporary = fmt::format("{}.{}.{}.tmp", path.string(), getpid(), made++);
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (file >= 0 || errno != EEXIST) return {file};
    }
    return {-1};
}

// So that the rename itself outlives a power cut. Some file systems cannot sync a folder, and the file is in place
// whether or not this works, so it is not reported.
void SyncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const Descriptor descriptor{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (descriptor.number >= 0) fsync(descriptor.number);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t largest) {
    // Opened without waiting, as a pipe in the file's place would wait for a writer for ever; then read as usual.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.number < 0) return std::nullopt;
    struct stat status {};
    if (fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > largest) return std::nullopt;
    const int flags = fcntl(file.number, F_GETFL);
    if (flags < 0 || fcntl(file.number, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;

    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    for (char block[1 << 16];;) {
        const ssize_t count = read(file.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        const auto got = static_cast<size_t>(std::max<ssize_t>(count, 0));
        if (got > largest - bytes.size()) return std::nullopt;  // it grew as it was read
        bytes.append(block, got);
    }
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    fs::path temporary;
    const Descriptor file = CreateTemporaryBeside(path, temporary);
    if (file.number < 0) return false;
    // Set on the file itself, as the mode given to open is narrowed by the umask and a path could be swapped.
    const bool written = fchmod(file.number, kFileMode) == 0 && WriteAll(file.number, bytes) &&
                         fsync(file.number) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    const Descriptor file{open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode)};
    return file.number >= 0 && WriteAll(file.number, bytes);
}

bool StaysInsideFolder(std::string_view relativePath) {
    return !relativePath.empty() && !relativePath.starts_with('/') &&
           relativePath.find('\0') == std::string_view::npos && std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "wickmere-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace wick
