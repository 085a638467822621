#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <set>

#include "engine/base/log.h"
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

// The temporary files that this process is writing now, which a store opened meanwhile must leave be: their writer is
// running. By name alone, which holds the process and a count of its writes, so that however the folder is spelt
// the name is found. Never destroyed, as a writer's thread may outlive the statics.
class InFlight {
public:
    static void Add(const fs::path& temporary) {
        const std::lock_guard lock(Held().mutex);
        Held().names.insert(temporary.filename().string());
    }
    static void Remove(const fs::path& temporary) {
        const std::lock_guard lock(Held().mutex);
        Held().names.erase(temporary.filename().string());
    }
    static bool Holds(const fs::path& temporary) {
        const std::lock_guard lock(Held().mutex);
        return Held().names.contains(temporary.filename().string());
    }

private:
    struct Names {
        std::mutex mutex;
        std::set<std::string> names;
    };
    static Names& Held() {
        static Names* const names = new Names();
        return *names;
    }
};

// A new file of a name of its own, which is this process's for as long as the object lasts. Unless it was put in its
// file's place, it is removed with the object.
struct Temporary {
    fs::path path;
    Descriptor file{-1};
    bool placed = false;

    Temporary() = default;
    Temporary(const Temporary&) = delete;
    ~Temporary() {
        if (path.empty()) return;
        if (!placed) unlink(path.c_str());
        InFlight::Remove(path);
    }
};

// A name of its own for every write, so that two writers never share a temporary file, and none is ever opened
// through a link planted under the name it will take. It is marked as in flight before it exists, so that no store
// opened meanwhile takes it for stale.
void CreateTemporaryBeside(const fs::path& path, Temporary& temporary) {
    static std::atomic<unsigned> made = 0;
    constexpr int kMostTries = 100;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const fs::path name = fmt::format("{}.{}.{}.tmp", path.string(), getpid(), made++);
        InFlight::Add(name);
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (file >= 0) {
            temporary.path = name;
            temporary.file.number = file;
            return;
        }
        InFlight::Remove(name);
        if (errno != EEXIST) return;
    }
}

// The process that wrote a temporary of that name, when the name is one that a write gives: `<file>.<pid>.<n>.tmp`.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view fileName) {
    constexpr std::string_view kEnding = ".tmp";
    constexpr size_t kMostDigits = 10;
    if (!name.starts_with(fileName) || !name.ends_with(kEnding)) return std::nullopt;
    name = name.substr(fileName.size(), name.size() - fileName.size() - kEnding.size());
    const auto number = [&](auto& value) {
        if (!name.starts_with('.')) return false;
        name.remove_prefix(1);
        const size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits == 0 || digits > kMostDigits) return false;
        const bool read = std::from_chars(name.data(), name.data() + digits, value).ec == std::errc();
        name.remove_prefix(digits);
        return read;
    };
    pid_t pid = 0;
    unsigned long count = 0;
    if (!number(pid) || !number(count) || !name.empty() || pid <= 0) return std::nullopt;
    return pid;
}

bool IsRunning(pid_t writer, const fs::path& temporary) {
    if (writer == getpid()) return InFlight::Holds(temporary);
    return kill(writer, 0) == 0 || errno != ESRCH;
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
    Temporary temporary;
    CreateTemporaryBeside(path, temporary);
    if (temporary.file.number < 0) return false;
    // Set on the file itself, as the mode given to open is narrowed by the umask and a path could be swapped.
    const int file = temporary.file.number;
    temporary.placed = fchmod(file, kFileMode) == 0 && WriteAll(file, bytes) && fsync(file) == 0 &&
                       rename(temporary.path.c_str(), path.c_str()) == 0;
    if (temporary.placed) SyncFolderOf(path);
    return temporary.placed;
}

void RemoveStaleTemporaries(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string fileName = path.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), fileName);
        // Of the entry itself: a link of that name is left, and so is its target.
        std::error_code gone;
        const bool isPlainFile = entry->symlink_status(gone).type() == fs::file_type::regular;
        if (!writer || !isPlainFile || IsRunning(*writer, entry->path())) continue;
        // unlink, which takes no folder and follows no link, whatever came to lie there since.
        if (unlink(entry->path().c_str()) == 0) {
            Log::Info("Removed {}, left by a write that was cut short", entry->path().string());
        }
    }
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
