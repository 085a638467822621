/*
 * Works out where a player's progress and settings live, reads the settings file, and claims the
 * data folder for one running copy. The data folder is resolved first and then held by a
 * DataFolderLock for as long as it is in use. Settings pass from the file through a map to
 * DeviceSettings as defaults. What must stop the program is thrown as StartUpError, while a bad
 * settings file is logged and noted and play goes on.
 */
#include "app/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "app/options.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/platform/device_settings.h"
#include "engine/storage/assets.h"
#include "engine/storage/damaged_files.h"
#include "engine/storage/files.h"

namespace wick::app {
namespace fs = std::filesystem;
namespace {

// A relative value in the variable is passed over, as the XDG rules ask: XDG_DATA_HOME=data with
// HOME=/home/me gives /home/me/.local/share/wickmere. The path is empty when HOME is unset too,
// and both callers test for that.
fs::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return fs::path(folder) / "wickmere";
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / underHome / "wickmere" : fs::path();
}

// It may hold keys, so no one else may read it. The mode is changed on the file itself, and only on a plain file of
// ours: never through a link in its place, whose target is not the game's to change, nor on a file of several names,
// another of which may be some other file of the player's.
void KeepToOwner(const fs::path& file) {
    // O_NONBLOCK keeps the open from waiting on a pipe that stands in the file's place. The checks
    // and the change of mode then use this descriptor, so they concern one and the same file even
    // if the name is replaced meanwhile.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        status.st_uid == geteuid() && (status.st_mode & kOthers) != 0) {
        // Drops the group's and others' bits and keeps the owner's: 0644 becomes 0600.
        fchmod(descriptor, status.st_mode & ~kOthers & 07777);
    }
    close(descriptor);
}

}  // namespace

fs::path DefaultDataFolder() {
    fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) throw StartUpError("HOME is not set; name a folder for your progress with --data-dir");
    return folder;
}

fs::path DeviceSettingsFile() {
    const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    // Joining to an empty folder would give a relative settings.json in the working directory, so
    // the empty path is handed on as it is.
    return folder.empty() ? folder : folder / "settings.json";
}

std::optional<std::map<std::string, std::string>> ReadDeviceSettings(const fs::path& file, std::string* cause) {
    const FileBytes text = ReadPlainFile(file, kLargestStore);
    // An empty map and not nullopt, so that ApplyDeviceSettings notes no loss for a player who has
    // no settings file.
    if (!text.bytes && text.status.IsMissing()) return std::map<std::string, std::string>();
    if (!text.bytes) {
        Log::Error("Ignoring {}: {}", file.string(),
                   text.status.Error() == FileStatus::kTooLarge
                       ? fmt::format("it holds more than {} bytes", kLargestStore)
                       : text.status.Cause());
        if (cause) *cause = text.status.Cause();
        return std::nullopt;
    }
    KeepToOwner(file);
    try {
        return FromJsonText<std::map<std::string, std::string>>(*text.bytes);
    } catch (const JsonError&) {
        Log::Error("Ignoring {}: it is not a JSON object of names and plain values", file.string());
        return std::nullopt;
    }
}

void ApplyDeviceSettings(const fs::path& file) {
    std::string cause;
    const auto settings = ReadDeviceSettings(file, &cause);
    // The cause is still empty here when the file was read but its JSON was refused.
    if (!settings) DamagedFiles::Note(Loss::Settings, cause);
    for (const auto& [name, value] : settings.value_or(std::map<std::string, std::string>())) {
        DeviceSettings::SetDefault(name, value);
    }
}

void ExpectPackedAssets() {
    if (!Assets::List("").empty()) return;
    throw StartUpError(
        fmt::format("the game's assets are missing from {}: run the program where it was built or installed",
                    Assets::Root().string()));
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code error;
    // create_directories answers true only when it made the folder, so the mode of one that was
    // already there is left alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        throw StartUpError(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                       error ? error.message() : std::strerror(errno)));
    }
    // The lock lies in this flock, not in the existence of .lock, so a file left by an earlier run
    // does not block the next. LOCK_NB makes a second copy fail at once instead of waiting.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw StartUpError(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the flock. O_CLOEXEC has kept the descriptor from programs that the game
    // starts, which could otherwise hold the lock on.
    close(descriptor);
}

}  // namespace wick::app
