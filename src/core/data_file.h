#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "core/sync_manager.h"

namespace wick::game {

// Owns the record of one game data file for the whole run.
template <class Record>
class DataFile {
public:
    Record data;

    // The downloaded copy when there is a sound one, else the packed copy. With neither, the record stays as it was.
    void ReadDataFromPlugin() {
        if (auto record = SyncManager::ReadDataFromPlugin<Record>(fileName_)) data = std::move(*record);
    }

    void ReadPackedCopy() {
        if (auto record = SyncManager::ReadPackedCopy<Record>(fileName_)) data = std::move(*record);
    }

    // For authoring: these write and read the source of the packed copy, under the project's resources folder.
    void SaveData(const std::filesystem::path& resources) const {
        SyncManager::SaveData(data, projectFilePath(resources), true);
    }

    void CreatePMFile(const std::filesystem::path& resources) const { SaveData(resources); }

    void ReloadFromPMFile(const std::filesystem::path& resources) {
        data = SyncManager::ReadDataFromLocalFile<Record>(projectFilePath(resources));
    }

protected:
    explicit DataFile(std::string fileName) : fileName_(std::move(fileName)) {}

private:
    std::filesystem::path projectFilePath(const std::filesystem::path& resources) const {
        return resources / SyncManager::kPackedFolder / fileName_;
    }

    std::string fileName_;
};

}  // namespace wick::game
