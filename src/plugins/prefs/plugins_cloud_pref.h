#pragma once

#include <set>

#include "plugins/prefs/pref_store.h"

namespace wick::plugins {

/// The values that a server may mirror, in "VKCloudPref.bin". The static operations act on the installed store.
class PluginsCloudPref : public PrefStore {
public:
    static constexpr const char* KEY_SYNC_TIME = "syncTime";

    static PluginsCloudPref* Instance();  // none before start-up

    static std::string GetStringFromCloud(const std::string& key);
    static void SetStringInCloud(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteKeysContains(const std::string& text);
    static void DeleteKeysStartingWith(const std::string& prefix);
    static void DeleteAll();
    static void DeleteExpiredInboxData();
    static void UpdateLocalSyncTimeInPref(const std::string& time);

    /// Once a run. Where both sides hold a key, the side with the newer stamp wins, and a tie goes to this one.
    void MergerLocalAndCloudPrefData(const std::optional<PrefDictionary>& serverCopy);
    void Save() final;

protected:
    PluginsCloudPref();
    static void Install(std::unique_ptr<PluginsCloudPref> store);

    /// Called just before every save, for a store that has somewhere to send its values.
    virtual void SyncDataWithCloudPref(const PrefDictionary& /*cloudDataDict*/) {}

private:
    std::string filePath;
    bool outOfReach = false;  // the file is left as it is, and the values live in memory for this run
    bool isCloudDataReceived = false;
    std::set<std::string> keysToDeleteWhenMerge;
};

/// The store of a game without a cloud copy.
class VKPluginsCloudPref final : public PluginsCloudPref {
public:
    static void Initialize() { Install(std::make_unique<VKPluginsCloudPref>()); }
};

}  // namespace wick::plugins
