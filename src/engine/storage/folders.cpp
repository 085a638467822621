/*
 * Makes, lists, empties and copies folders through open descriptors, so that each step down a tree
 * starts from the folder already open and not from a path looked up afresh. Removing and copying
 * recurse, listing each folder in full before acting on its entries. One Walk goes through all the
 * levels: it bounds the entries seen and keeps the first failure, while the work goes on with
 * whatever else can be done.
 */
#include "engine/storage/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/storage/places.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

// Open to the owner alone; the umask can narrow it further.
constexpr mode_t kFolderMode = 0700;

FileKind KindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG: return FileKind::Plain;
        case DT_DIR: return FileKind::Folder;
        case DT_LNK: return FileKind::Link;
        case DT_UNKNOWN: break;  // some file systems do not say: asked of the entry itself
        default: return FileKind::Other;
    }
    struct stat status {};
    // The entry may have gone since it was listed.
    if (fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return FileKind::Missing;
    if (S_ISREG(status.st_mode)) return FileKind::Plain;
    if (S_ISDIR(status.st_mode)) return FileKind::Folder;
    return S_ISLNK(status.st_mode) ? FileKind::Link : FileKind::Other;
}

// The entries of an open folder, which stays open. At most `room` of them.
std::optional<std::vector<FolderEntry>> EntriesOf(int folder, std::size_t room, FileStatus& status) {
    // fdopendir takes the descriptor for its own, so it gets a copy.
    const int copy = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* const listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        // Taken before the close below, which could change errno.
        status = FileStatus::FromErrno();
        // Reached with an open copy only when fdopendir failed; otherwise closedir closes it.
        if (copy >= 0) close(copy);
        return std::nullopt;
    }
    // The copy shares its reading position with `folder`, so an earlier listing of the same
    // descriptor would leave this one at the end.
    rewinddir(listing);
    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (entries.size() >= room) break;
        entries.push_back({std::string(name), KindOf(folder, *entry)});
    }
    closedir(listing);
    status = {};
    return entries;
}

struct Walk {
    std::size_t seen = 0;
    FileStatus first;  // the first failure

    void Note(const FileStatus& status) {
        if (first && !status) first = status;
    }
    // Tested first, as the subtraction is unsigned and would wrap to a huge number.
    std::size_t Room() const { return seen < kMostEntries ? kMostEntries - seen : 0; }
};

// What the folder holds, by `removal`; the folder itself is left. Never through a link.
void Empty(int folder, Removal removal, int depth, Walk& walk) {
    FileStatus status;
    const auto entries = EntriesOf(folder, walk.Room(), status);
    walk.Note(status);
    if (!entries) return;
    walk.seen += entries->size();
    for (const FolderEntry& entry : *entries) {
        if (entry.kind != FileKind::Folder) {
            // Anything but a folder goes this way, so a link is removed as itself and its target
            // stays.
            if (unlinkat(folder, entry.name.c_str(), 0) != 0) walk.Note(FileStatus::FromErrno());
            continue;
        }
        // The top folder is at depth 0. The bound limits the recursion, and with it the
        // descriptors held, as each level keeps its folder open.
        if (depth >= kDeepestFolder) {
            walk.Note(FileStatus(ELOOP));
            continue;
        }
        const Descriptor inner = OpenFolderAt(folder, entry.name, status);
        walk.Note(status);
        if (!inner.IsOpen()) continue;
        Empty(inner.Number(), removal, depth + 1, walk);
        // Comes after the call that empties it, as AT_REMOVEDIR takes only an empty folder. If
        // something inside could not be removed, this fails as well, but the walk keeps the
        // earlier cause.
        if (removal != Removal::FilesOnly && unlinkat(folder, entry.name.c_str(), AT_REMOVEDIR) != 0) {
            walk.Note(FileStatus::FromErrno());
        }
    }
}

// `total` counts the bytes copied over the whole tree, not for this folder alone. Links and other
// special entries are passed over without a failure.
void Copy(int source, const fs::path& target, const FolderCopy& copy, int depth, std::size_t& total, Walk& walk) {
    FileStatus status;
    const auto entries = EntriesOf(source, walk.Room(), status);
    walk.Note(status);
    if (!entries) return;
    walk.seen += entries->size();
    // Made before looking at the entries, so that an empty folder is copied too.
    walk.Note(MakeFolders(target));
    for (const FolderEntry& entry : *entries) {
        if (entry.kind == FileKind::Folder && copy.subfolders && depth < kDeepestFolder) {
            const Descriptor inner = OpenFolderAt(source, entry.name, status);
            walk.Note(status);
            if (inner.IsOpen()) Copy(inner.Number(), target / entry.name, copy, depth + 1, total, walk);
        }
        if (entry.kind != FileKind::Plain) continue;
        if (!copy.ignoredEnding.empty() && entry.name.ends_with(copy.ignoredEnding)) continue;
        // The entry may have been replaced since it was listed: O_NOFOLLOW refuses a link,
        // O_NONBLOCK keeps a pipe from stalling the open, and fstat then judges the very file that
        // was opened.
        const Descriptor file(openat(source, entry.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat facts {};
        if (!file.IsOpen() || fstat(file.Number(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
            walk.Note(file.IsOpen() ? FileStatus(FileStatus::kNotPlain) : FileStatus::FromErrno());
            continue;
        }
        const auto size = static_cast<std::size_t>(facts.st_size);
        // Subtracts so that no sum can overflow; `total` never passes `largestTotal`. With a limit
        // of 100 and 70 copied, a file of 40 is refused, yet a later one of 30 still fits.
        if (size > copy.largestFile || size > copy.largestTotal - total) {
            walk.Note(FileStatus(FileStatus::kTooLarge));
            continue;
        }
        std::string bytes(size, '\0');
        std::size_t got = 0;
        FileStatus read;
        while (got < size && read) {
            // Asks for no more than the size checked above, so a file that grows meanwhile cannot
            // pass the limits.
            const ssize_t count = pread(file.Number(), bytes.data() + got, size - got, static_cast<off_t>(got));
            if (count < 0 && errno != EINTR) read = FileStatus::FromErrno();
            if (count == 0) break;  // it shrank as it was read: what is there now is copied
            got += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        if (!read) {  // a part of a file is no copy of it
            walk.Note(read);
            continue;
        }
        bytes.resize(got);
        total += got;
        walk.Note(WriteFileSafely(target / entry.name, bytes));
    }
}

}  // namespace

FileStatus MakeFolders(const fs::path& folder) {
    Place place = PlaceOf(folder, Reach::MakingFolders);
    if (!place.folder.IsOpen()) return place.status;
    if (place.name.empty()) return {};
    // EEXIST is no failure yet: opening the folder below tells whether what lies there is one.
    if (mkdirat(place.folder.Number(), place.name.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        return FileStatus::FromErrno();
    }
    FileStatus status;
    OpenPlacedFolder(place, status);
    return status;
}

// An empty folder gives an empty list; nullopt means that it could not be opened or listed.
std::optional<std::vector<FolderEntry>> ListFolder(const fs::path& folder, FileStatus* status) {
    FileStatus failure;
    const Descriptor opened = OpenFolder(folder, failure);
    std::optional<std::vector<FolderEntry>> entries;
    if (opened.IsOpen()) entries = EntriesOf(opened.Number(), kMostEntries, failure);
    if (status) *status = failure;
    return entries;
}

FileStatus RemoveFolder(const fs::path& folder, Removal removal) {
    const Place place = PlaceOf(folder);
    if (!place.folder.IsOpen()) return place.status;
    if (place.name.empty()) return FileStatus(EBUSY);
    FileStatus status;
    const Descriptor opened = OpenPlacedFolder(place, status);
    if (!opened.IsOpen()) {
        // A link in the folder's place goes as itself when the folder is to go; its target is never touched.
        const bool isLink = status.Error() == FileStatus::kLink;
        if (isLink && removal == Removal::Whole && unlinkat(place.folder.Number(), place.name.c_str(), 0) != 0) {
            return FileStatus::FromErrno();
        }
        // Having removed the link counts as success; for any other removal the link is reported
        // and left.
        return isLink && removal == Removal::Whole ? FileStatus() : status;
    }
    Walk walk;
    Empty(opened.Number(), removal, 0, walk);
    // Tried even after a failure inside, since the walk reports the first one anyway.
    if (removal == Removal::Whole && unlinkat(place.folder.Number(), place.name.c_str(), AT_REMOVEDIR) != 0) {
        walk.Note(FileStatus::FromErrno());
    }
    return walk.first;
}

FileStatus CopyFolder(const fs::path& source, const fs::path& target, const FolderCopy& copy) {
    FileStatus status;
    const Descriptor opened = OpenFolder(source, status);
    // The source is opened first, so a missing one leaves no empty target behind.
    if (!opened.IsOpen()) return status;
    Walk walk;
    std::size_t total = 0;
    Copy(opened.Number(), target, copy, 0, total, walk);
    return walk.first;
}

}  // namespace wick
