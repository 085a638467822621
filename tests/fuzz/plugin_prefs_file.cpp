// The plug-in library's own store, VKPlayerPref.bin, as the library opens it when a value is first asked for, and its
// cloud copy, VKCloudPref.bin, which is the same format. A damaged file gives an empty store; whatever is read is
// written back so that the next start reads the same.

#include "plugins/prefs/plugins_cloud_pref.h"
#include "plugins/prefs/vk_player_pref.h"
#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"
#include "scratch_run.h"

namespace {

using namespace wick;
using namespace wick::plugins;

const std::string& StorePath() {
    static const std::string path = VKHostManager::GetVKPluginsDataFolderPath() + "/" + VKPlayerPref::PREF_FILE_NAME;
    return path;
}

// The store as opening it has written it back.
std::string Written() {
    return EncodePrefs(Util::ReadObjectFromStorage(StorePath()).value_or(PrefDictionary()));
}

// Asks for every key in each kind, as callers do with keys that may hold another kind.
void ReadEveryKey(const PrefDictionary& keys, const PrefStore& store) {
    for (const auto& [key, value] : keys) {
        store.GetString(key, "none");
        store.GetInt(key, -1);
        store.GetBool(key, true);
        store.GetFloat(key, -1);
        store.GetLong(key, -1);
    }
}

void Plant(const std::string& path, const std::string& bytes) {
    Util::CreateDirectory(path);
    if (!bytes.empty()) fuzz::Expect(Util::WriteFile_Bytes(path, bytes), "the input could not be written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::Bytes(data, size));
    fuzz::ScratchRun run;
    Plant(StorePath(), bytes);
    Plant(Util::CombinePersistancePath("VKCloudPref.bin"), bytes);

    VKPlayerPref::CreateInstance();
    const std::string opened = Written();
    for (const auto& [key, value] : Util::ReadObject(bytes).value_or(PrefDictionary())) {
        VKPlayerPref::GetString(key, "none");
        VKPlayerPref::GetInt(key, -1);
        VKPlayerPref::GetBool(key, true);
        VKPlayerPref::GetFloat(key, -1);
        VKPlayerPref::GetLong(key, -1);
    }
    VKPluginsCloudPref::Initialize();
    ReadEveryKey(Util::ReadObject(bytes).value_or(PrefDictionary()), *PluginsCloudPref::Instance());

    run.Restart();
    VKPlayerPref::CreateInstance();
    fuzz::Expect(Written() == opened, "the store changed between two starts");
    return 0;
}
