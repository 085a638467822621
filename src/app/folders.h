#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace wick::app {

/// $XDG_DATA_HOME/wickmere
std::filesystem::path DefaultDataFolder();
/// $XDG_CONFIG_HOME/wickmere/settings.json
std::filesystem::path DeviceSettingsFile();
/// One JSON object of names and values. A missing file gives no settings; a damaged one gives none at all, with a
/// message, and the cause in words when it is other than the contents.
std::optional<std::map<std::string, std::string>> ReadDeviceSettings(const std::filesystem::path& file,
                                                                     std::string* cause = nullptr);
/// Gives the running game the settings of the file, beneath those that it was given already, and notes a damaged file
/// for the player. Once the engine runs, since what is noted belongs to the run.
void ApplyDeviceSettings(const std::filesystem::path& file);

/// Throws StartUpError when the packed assets are not beside the program nor where it was installed: a copy of the
/// program taken away from its build cannot play.
void ExpectPackedAssets();

/// Makes the data folder, for its owner's eyes only, and keeps other copies of the game out of it. Throws StartUpError.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor;
};

}  // namespace wick::app
