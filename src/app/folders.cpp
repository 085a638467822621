#include "app/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "app/options.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace wick::app {
namespace fs = std::filesystem;
namespace {

fs::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return fs::path(folder) / "wickmere";
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / underHome / "wickmere" : fs::path();
}

}  // namespace

fs::path DefaultDataFolder() {
    fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) throw StartUpError("HOME is not set; name a folder for your progress with --data-dir");
    return folder;
}

fs::path DeviceSettingsFile() {
    const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? folder : folder / "settings.json";
}

std::map<std::string, std::string> ReadDeviceSettings(const fs::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return {};
    // It may hold keys.
    std::error_code notOurs;
    fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, notOurs);
    try {
        return FromJsonText<std::map<std::string, std::string>>(*text);
    } catch (const JsonError&) {
        Log::Error("Ignoring {}: it is not a JSON object of names and plain values", file.string());
        return {};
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
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        throw StartUpError(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                       error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw StartUpError(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace wick::app
