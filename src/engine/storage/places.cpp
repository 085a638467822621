/*
 * Turns a path into an open descriptor of the folder that holds it and the name of its last step,
 * going one step at a time beneath the game's folder so that a link there is refused. PlaceOf does
 * the walk, and OpenFolder goes on from its result to the folder itself. The game's folder is
 * shared between threads behind a mutex; until one is set, paths count as outside it. Failures
 * come back as a FileStatus beside a closed descriptor.
 */
#include "engine/storage/places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace wick {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFolderMode = 0700;  // the player's folders are no one else's business

struct GameFolder {
    std::mutex mutex;
    fs::path path;
};

// Never destroyed, as a writer's thread may outlive the statics.
GameFolder& TheGameFolder() {
    static GameFolder* const folder = new GameFolder();
    return *folder;
}

fs::path GameFolderNow() {
    GameFolder& folder = TheGameFolder();
    const std::lock_guard lock(folder.mutex);
    return folder.path;
}

// Folds ".." by the text alone, without asking the disk where a link before it leads.
// "/data/x/../game/" becomes "/data/game/", and the loop then makes it "/data/game".
fs::path Normal(const fs::path& path) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(path, ignored).lexically_normal();
    // "a/b/" names the folder b, as "a/b" does.
    while (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
    return absolute;
}

// The steps of `path` beneath `folder`, or none when it does not lie beneath it.
std::optional<std::vector<std::string>> StepsBeneath(const fs::path& path, const fs::path& folder) {
    // With no game folder set, the loop below would have nothing to compare, and every path would
    // count as beneath it.
    if (folder.empty()) return std::nullopt;
    auto step = path.begin();
    for (const fs::path& part : folder) {
        if (part.empty()) continue;
        // Whole steps are compared, so "/data/game2" is not beneath "/data/game".
        if (step == path.end() || *step != part) return std::nullopt;
        ++step;
    }
    std::vector<std::string> steps;
    for (; step != path.end(); ++step) {
        if (!step->empty() && *step != ".") steps.push_back(step->string());
    }
    return steps;
}

// Opening a link with O_NOFOLLOW and O_DIRECTORY can fail with ENOTDIR, just as a plain file does,
// so the name itself is looked at to tell the two apart. `error` is passed in because fstatat may
// change errno.
FileStatus Classify(int folder, const std::string& name, int error) {
    struct stat status {};
    if (error != ENOTDIR && error != ELOOP) return FileStatus(error);
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
        return FileStatus(FileStatus::kLink);
    }
    return FileStatus(ENOTDIR);
}

}  // namespace

void SetGameFolder(const fs::path& folder) {
    GameFolder& held = TheGameFolder();
    const std::lock_guard lock(held.mutex);
    held.path = folder.empty() ? fs::path() : Normal(folder);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test, a move onto itself would close the descriptor and keep its number.
    if (this != &other) {
        if (number >= 0) close(number);
        number = std::exchange(other.number, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

Descriptor OpenFolderAt(int folder, const std::string& name, FileStatus& status) {
    Descriptor opened(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    status = opened.IsOpen() ? FileStatus() : Classify(folder, name, errno);
    return opened;
}

Place PlaceOf(const fs::path& path, Reach reach) {
    Place place;
    if (path.empty()) {
        place.status = FileStatus(ENOENT);
        return place;
    }
    const fs::path normal = Normal(path);
    const fs::path gameFolder = GameFolderNow();
    std::optional<std::vector<std::string>> steps = StepsBeneath(normal, gameFolder);
    fs::path start = gameFolder;
    place.inGameFolder = steps && !steps->empty();
    place.isGameFolder = steps && steps->empty();
    if (!place.inGameFolder) {
        // Outside the game's folder, or that folder itself: what holds it is the player's and is followed.
        start = normal.parent_path();
        steps = std::vector<std::string>{};
        if (normal.has_filename()) steps->push_back(normal.filename().string());
    }
    if (reach == Reach::MakingFolders) {
        std::error_code error;  // a folder that cannot be made shows as the open below fails
        if (!fs::is_directory(start, error)) fs::create_directories(start, error);
    }
    place.folder = Descriptor(open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.IsOpen()) {
        place.status = FileStatus::FromErrno();
        return place;
    }
    if (steps->empty()) return place;
    // With "/data/game" as the game's folder, "/data/game/a/b/x" opens a, then b from a's
    // descriptor, and leaves x as the name, unopened.
    for (size_t i = 0; i + 1 < steps->size(); ++i) {
        const std::string& step = (*steps)[i];
        // EEXIST passes whatever holds the name, as the open below refuses a file or a link.
        if (reach == Reach::MakingFolders && mkdirat(place.folder.Number(), step.c_str(), kFolderMode) != 0 &&
            errno != EEXIST) {
            place.status = FileStatus::FromErrno();
            place.folder = Descriptor();
            return place;
        }
        Descriptor next = OpenFolderAt(place.folder.Number(), step, place.status);
        if (!next.IsOpen()) {
            // OpenFolderAt has set the status already; the closed folder is what OpenFolder tests
            // for.
            place.folder = Descriptor();
            return place;
        }
        place.folder = std::move(next);
    }
    place.name = steps->back();
    return place;
}

Descriptor OpenPlacedFolder(const Place& place, FileStatus& status) {
    if (!place.isGameFolder) return OpenFolderAt(place.folder.Number(), place.name, status);
    Descriptor opened(openat(place.folder.Number(), place.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    status = opened.IsOpen() ? FileStatus() : FileStatus::FromErrno();
    return opened;
}

Descriptor OpenFolder(const fs::path& folder, FileStatus& status) {
    Place place = PlaceOf(folder);
    status = place.status;
    if (!place.folder.IsOpen()) return Descriptor();
    // The root has no name to open: the folder held is already the one asked for.
    if (place.name.empty()) return std::move(place.folder);
    return OpenPlacedFolder(place, status);
}

}  // namespace wick
