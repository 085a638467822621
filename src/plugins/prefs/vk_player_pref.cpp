#include "plugins/prefs/vk_player_pref.h"

#include "engine/storage/background_writer.h"
#include "plugins/platform/device_info_manager.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

std::string PrefFolder() {
    std::string folder = VKHostManager::GetVKPluginsDataFolderPath();
    if (DeviceInfoManager::GetPlatform() != Plateform::IOS) return folder;
    Log::Info("Path: {}", folder);
    return folder.substr(0, folder.rfind('/')) + "/Library/Prefrences";
}

// Written whole, so it is written at most once a frame, after it, on a thread of its own: a start that lists
// thousands of data files changes thousands of values in one frame. A pause and the end of the run wait for the write,
// as they do for the player's progress.
class FileStore final : public PrefStore {
public:
    FileStore() {
        Logs::LogImportant("Data path for VK Pref: " + prefPath);
        StoreFile stored = ReadStoreFile(prefPath);
        if (stored.values.empty()) Logs::Log("No Data found for VKPlayerPrefData");
        prefDict = std::move(stored.values);
        outOfReach = stored.outOfReach;
        // What was read is written back at once, so that the next start reads the same; the start does not wait for it.
        Save();
        HandToWriter();
        OnPhase(Phase::AfterFrame).Add(this, [this] { HandToWriter(); });
        Application::PauseChanged().Add(this, [this](bool paused) {
            if (paused) SaveAndWait();
        });
    }
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    ~FileStore() override {
        OnPhase(Phase::AfterFrame).Remove(this);
        Application::PauseChanged().Remove(this);
        SaveAndWait();
    }

    void Save() override { unsaved = true; }

    void SaveAndWait() {
        HandToWriter();
        writer.Finish();
    }

    const std::string prefPath = PrefFolder() + "/" + VKPlayerPref::PREF_FILE_NAME;
    bool outOfReach = false;  // the file is left as it is, and the values live in memory for this run

private:
    void HandToWriter() {
        if (!std::exchange(unsaved, false) || outOfReach) return;
        Util::CreateDirectory(prefPath);
        writer.Write([copy = prefDict] { return EncodePrefs(copy); });
    }

    bool unsaved = false;
    // Made before the body runs, so the temporaries of a write cut short are cleared before the store is read; last,
    // so that it goes first.
    BackgroundWriter writer{prefPath, BackgroundWriter::Spare::None};
};

struct State {
    std::optional<FileStore> store;
};

std::optional<FileStore>& Created() {
    return PerRun<State>().store;
}

}  // namespace

void VKPlayerPref::CreateInstance() {
    if (Created()) return;
    Logs::LogImportant("Creating new VKPlayerPref Object");
    Created().emplace();
}

PrefStore& VKPlayerPref::Load() {
    CreateInstance();
    return *Created();
}

void VKPlayerPref::Save() {
    if (Created()) Created()->SaveAndWait();
}

bool VKPlayerPref::HasKey(const std::string& key) {
    return Created() && Created()->HasKey(key);
}

bool VKPlayerPref::IsOutOfReach() {
    return Created() && Created()->outOfReach;
}

void VKPlayerPref::DeleteKey(const std::string& key) {
    if (Created()) Created()->DeleteKey(key);
}

void VKPlayerPref::DeleteAll() {
    if (Created()) Created()->DeleteAll();
}

void VKPlayerPref::DeleteAllKeyIfContains(const std::string& text) {
    if (Created()) Created()->DeleteAllKeyIfContains(text);
}

void VKPlayerPref::DeleteKeysIf(const std::function<bool(const std::string&)>& matches) {
    if (Created()) Created()->DeleteKeysIf(matches);
}

void VKPlayerPref::CopyPrefDataFromOldLocarionIfExist() {
    const std::string oldPath = VKHostManager::appPersistentPath() + "/fennicgames/VKPlayerPref.bin";
    Logs::Log("Old Pref data file Path: {}", oldPath);
    const MaybeText old = Util::ReadFile_Bytes(oldPath, kLargestStore);
    if (!old) {
        Logs::Log("No Old Pref data file exists");
    } else if (Save(); Created() && !Created()->outOfReach && Util::WriteFile_Bytes(Created()->prefPath, *old)) {
        Logs::Log("Old Pref data file Copied Successfully");
    }
}

void Util::putFloatInPref(const std::string& key, float value) {
    VKPlayerPref::SetFloat(key, value);
}

void Util::putIntInPref(const std::string& key, int value) {
    VKPlayerPref::SetInt(key, value);
}

void Util::putStringInPref(const std::string& key, const std::string& value) {
    VKPlayerPref::SetString(key, value);
}

void Util::DeleteAllPrefebData() {
    VKPlayerPref::DeleteAll();
}

}  // namespace wick::plugins
