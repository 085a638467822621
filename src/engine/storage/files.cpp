#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/folders.h"
#include "engine/storage/places.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFileMode = 0600;  // the player's files are no one else's business

// Asks that the pages of a large buffer about to be filled come from the system in large pages, where it allows them:
// the motions of a start fill several megabytes, and taken page by page, the first touch of each page costs more than
// reading it. Only whole large pages inside the buffer are asked for.
void AskForLargePages(char* bytes, std::size_t size) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(bytes) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(bytes) + size) & ~(kLargePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // a hint: no harm if refused
}

FileStatus WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return FileStatus::FromErrno();
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

// Opened without waiting, as a pipe in the file's place would wait for its other end for ever, and through no link but
// one that the player made to a file of their own to be read; then, once it is known to be a plain file, used as usual.
Descriptor OpenPlainFile(const Place& place, int flags, FileStatus& status, struct stat& facts) {
    const bool readingPlayersOwn = !place.inGameFolder && (flags & O_ACCMODE) == O_RDONLY;
    if (!place.folder.IsOpen() || place.name.empty()) {
        status = place.folder.IsOpen() ? FileStatus(EISDIR) : place.status;
        return Descriptor();
    }
    Descriptor file(openat(place.folder.Number(), place.name.c_str(),
                           flags | O_NONBLOCK | O_CLOEXEC | (readingPlayersOwn ? 0 : O_NOFOLLOW), kFileMode));
    if (!file.IsOpen()) {
        status = errno == ELOOP ? FileStatus(FileStatus::kLink) : FileStatus::FromErrno();
        return file;
    }
    if (fstat(file.Number(), &facts) != 0) {
        status = FileStatus::FromErrno();
        return Descriptor();
    }
    if (!S_ISREG(facts.st_mode)) {
        status = FileStatus(S_ISDIR(facts.st_mode) ? EISDIR : FileStatus::kNotPlain);
        return Descriptor();
    }
    const int held = fcntl(file.Number(), F_GETFL);
    if (held < 0 || fcntl(file.Number(), F_SETFL, held & ~O_NONBLOCK) != 0) {
        status = FileStatus::FromErrno();
        return Descriptor();
    }
    status = {};
    return file;
}

// The temporary files that this process is writing now, which a store opened meanwhile must leave be: their writer is
// running. By name alone, which holds the process and a count of its writes, so that however the folder is spelt
// the name is found. Never destroyed, as a writer's thread may outlive the statics.
class InFlight {
public:
    static void Add(const std::string& temporary) {
        const std::lock_guard lock(Held().mutex);
        Held().names.insert(temporary);
    }
    static void Remove(const std::string& temporary) {
        const std::lock_guard lock(Held().mutex);
        Held().names.erase(temporary);
    }
    static bool Holds(const std::string& temporary) {
        const std::lock_guard lock(Held().mutex);
        return Held().names.contains(temporary);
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

// A new file of a name of its own in the place's folder, which is this process's for as long as the object lasts.
// Unless it was put in its file's place, it is removed with the object.
struct Temporary {
    int folder = -1;
    std::string name;
    Descriptor file;
    bool placed = false;

    Temporary() = default;
    Temporary(const Temporary&) = delete;
    ~Temporary() {
        if (name.empty()) return;
        if (!placed) unlinkat(folder, name.c_str(), 0);
        InFlight::Remove(name);
    }
};

// A name of its own for every write, so that two writers never share a temporary file, and none is ever opened
// through a link planted under the name it will take. It is marked as in flight before it exists, so that no store
// opened meanwhile takes it for stale.
FileStatus CreateTemporaryBeside(const Place& place, Temporary& temporary) {
    static std::atomic<unsigned> made = 0;
    constexpr int kMostTries = 100;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const std::string name = fmt::format("{}.{}.{}.tmp", place.name, getpid(), made++);
        InFlight::Add(name);
        const int file = openat(place.folder.Number(), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (file >= 0) {
            temporary.folder = place.folder.Number();
            temporary.name = name;
            temporary.file = Descriptor(file);
            return {};
        }
        const FileStatus failure = FileStatus::FromErrno();
        InFlight::Remove(name);
        if (failure.Error() != EEXIST) return failure;
    }
    return FileStatus(EEXIST);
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

bool IsRunning(pid_t writer, const std::string& temporary) {
    if (writer == getpid()) return InFlight::Holds(temporary);
    return kill(writer, 0) == 0 || errno != ESRCH;
}

}  // namespace

FileBytes ReadPlainFile(const fs::path& path, std::size_t largest) {
    FileBytes result;
    struct stat facts {};
    const Descriptor file = OpenPlainFile(PlaceOf(path), O_RDONLY, result.status, facts);
    if (!file.IsOpen()) return result;
    if (static_cast<std::uintmax_t>(facts.st_size) > largest) {
        result.status = FileStatus(FileStatus::kTooLarge);
        return result;
    }
    // Read straight into the bytes, and then on in blocks, in case it grew since it was looked at.
    std::string bytes;
    const auto size = static_cast<size_t>(facts.st_size);
    bytes.reserve(size);
    AskForLargePages(bytes.data(), size);
    bytes.resize(size);
    size_t filled = 0;
    for (char block[1 << 16];;) {
        const bool inPlace = filled < size;
        const ssize_t count = inPlace ? read(file.Number(), bytes.data() + filled, size - filled)
                                      : read(file.Number(), block, sizeof block);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) {
            result.status = FileStatus::FromErrno();
            return result;
        }
        const auto got = static_cast<size_t>(std::max<ssize_t>(count, 0));
        if (inPlace) {
            filled += got;
            continue;
        }
        if (got > largest - bytes.size()) {  // it grew as it was read
            result.status = FileStatus(FileStatus::kTooLarge);
            return result;
        }
        bytes.append(block, got);
        filled = bytes.size();
    }
    bytes.resize(filled);  // it shrank as it was read
    result.bytes = std::move(bytes);
    return result;
}

FilePart ReadPartOfPlainFile(const fs::path& path, std::uintmax_t offset, std::span<char> into) {
    FilePart result;
    struct stat facts {};
    const Descriptor file = OpenPlainFile(PlaceOf(path), O_RDONLY, result.status, facts);
    if (!file.IsOpen()) return result;
    result.fileSize = static_cast<std::uintmax_t>(facts.st_size);
    if (offset >= result.fileSize) return result;
    while (result.filled < into.size()) {
        const ssize_t count = pread(file.Number(), into.data() + result.filled, into.size() - result.filled,
                                    static_cast<off_t>(offset + result.filled));
        if (count == 0) break;  // the file ends there
        if (count < 0 && errno != EINTR) {
            result.status = FileStatus::FromErrno();
            return result;
        }
        result.filled += static_cast<size_t>(std::max<ssize_t>(count, 0));
    }
    return result;
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t largest) {
    return ReadPlainFile(path, largest).bytes;
}

namespace {

// The write of WriteFileSafely, but for the sync of the folder, which the caller owes once its renames are done.
FileStatus WriteInPlace(const Place& place, std::string_view bytes) {
    if (!place.folder.IsOpen()) return place.status;
    if (place.name.empty()) return FileStatus(EISDIR);
    struct stat facts {};
    if (fstatat(place.folder.Number(), place.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(facts.st_mode)) {
        return FileStatus(EISDIR);
    }
    Temporary temporary;
    if (const FileStatus made = CreateTemporaryBeside(place, temporary); !made) return made;
    // Set on the file itself, as the mode given to open is narrowed by the umask.
    const int file = temporary.file.Number();
    FileStatus status = fchmod(file, kFileMode) == 0 ? WriteAll(file, bytes) : FileStatus::FromErrno();
    if (status && fsync(file) != 0) status = FileStatus::FromErrno();
    if (status &&
        renameat(place.folder.Number(), temporary.name.c_str(), place.folder.Number(), place.name.c_str()) != 0) {
        status = FileStatus::FromErrno();
    }
    temporary.placed = static_cast<bool>(status);
    return status;
}

// So that the renames themselves outlive a power cut. Some file systems cannot sync a folder, and the files are in
// place whether or not this works, so it is not reported.
void SyncFolder(const Place& place) {
    if (place.folder.IsOpen()) fsync(place.folder.Number());
}

}  // namespace

FileStatus WriteFileSafely(const fs::path& path, std::string_view bytes) {
    const Place place = PlaceOf(path, Reach::MakingFolders);
    const FileStatus status = WriteInPlace(place, bytes);
    if (status) SyncFolder(place);
    return status;
}

FilePairWritten WriteFileAndCopySafely(const fs::path& path, const std::string& copyName, std::string_view bytes) {
    FilePairWritten result;
    Place place = PlaceOf(path, Reach::MakingFolders);
    result.file = WriteInPlace(place, bytes);
    if (!result.file) return result;
    const std::string name = std::exchange(place.name, copyName);
    result.copy = copyName.empty() || copyName.find('/') != std::string::npos || copyName == name
                      ? FileStatus(EINVAL)
                      : WriteInPlace(place, bytes);
    SyncFolder(place);
    return result;
}

void RemoveStaleTemporaries(const fs::path& path) {
    const Place place = PlaceOf(path);
    if (!place.folder.IsOpen() || place.name.empty()) return;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::optional<std::vector<FolderEntry>> entries = ListFolder(folder);
    if (!entries) return;
    for (const FolderEntry& entry : *entries) {
        const std::optional<pid_t> writer = WriterOf(entry.name, place.name);
        // Of the entry itself: a link of that name is left, and so is its target.
        if (!writer || entry.kind != FileKind::Plain || IsRunning(*writer, entry.name)) continue;
        // unlinkat, which follows no link, whatever came to lie there since.
        if (unlinkat(place.folder.Number(), entry.name.c_str(), 0) == 0) {
            Log::Info("Removed {}, left by a write that was cut short", (folder / entry.name).string());
        }
    }
}

FileStatus AppendToFile(const fs::path& path, std::string_view bytes) {
    FileStatus status;
    struct stat facts {};
    const Descriptor file =
        OpenPlainFile(PlaceOf(path, Reach::MakingFolders), O_WRONLY | O_APPEND | O_CREAT, status, facts);
    if (!file.IsOpen()) return status;
    // A second name could be a file of someone else's, planted by a hard link.
    if (facts.st_nlink > 1) return FileStatus(FileStatus::kLink);
    return WriteAll(file.Number(), bytes);
}

FileStatus RemoveFile(const fs::path& path) {
    const Place place = PlaceOf(path);
    if (!place.folder.IsOpen()) return place.status;
    if (place.name.empty() || unlinkat(place.folder.Number(), place.name.c_str(), 0) != 0) {
        return place.name.empty() ? FileStatus(EISDIR) : FileStatus::FromErrno();
    }
    return {};
}

FileStatus RenameFile(const fs::path& from, const fs::path& to) {
    const Place source = PlaceOf(from), target = PlaceOf(to, Reach::MakingFolders);
    if (!source.folder.IsOpen()) return source.status;
    if (!target.folder.IsOpen()) return target.status;
    if (source.name.empty() || target.name.empty()) return FileStatus(EBUSY);
    if (renameat(source.folder.Number(), source.name.c_str(), target.folder.Number(), target.name.c_str()) != 0) {
        return FileStatus::FromErrno();
    }
    return {};
}

FileFacts FactsOf(const fs::path& path) {
    FileFacts facts;
    const Place place = PlaceOf(path);
    if (!place.folder.IsOpen()) {
        facts.status = place.status;
        return facts;
    }
    struct stat status {};
    const char* name = place.name.empty() ? "." : place.name.c_str();
    if (fstatat(place.folder.Number(), name, &status, place.isGameFolder ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        facts.status = FileStatus::FromErrno();
        return facts;
    }
    facts.kind = S_ISREG(status.st_mode)   ? FileKind::Plain
                 : S_ISDIR(status.st_mode) ? FileKind::Folder
                 : S_ISLNK(status.st_mode) ? FileKind::Link
                                           : FileKind::Other;
    facts.size = static_cast<std::uintmax_t>(status.st_size);
    facts.names = status.st_nlink;
    facts.lastRead = status.st_atime;
    return facts;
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
    (void)RemoveFolder(path);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace wick
