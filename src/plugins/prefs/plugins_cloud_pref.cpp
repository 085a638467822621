/*
 * Keeps one store for the run, reached through static calls. SetStringInCloud and the key
 * deletions change the installed store's values and end in Save, which hands them to the
 * subclass's sync hook and then writes the file. The merge brings in the server's copy and picks
 * the winning side by two stamps: the server's lies among its own values, this device's in
 * VKPlayerPref.
 */
#include "plugins/prefs/plugins_cloud_pref.h"

#include "plugins/prefs/vk_player_pref.h"
#include "plugins/services/inbox/reward.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kFileName = "VKCloudPref.bin";
constexpr const char* kLocalSyncTimeKey = "vk_cloupd_pref_sync_time_local";
constexpr const char* kNotInitialized = "GetStringFromCloud()->>Cloud Data Pref is not initialized";
// Lower than the 0 that a device without a sync time counts as, so an unstamped server copy loses
// even there: 0 < -1 is false.
constexpr std::int64_t kNoServerStamp = -1;

struct State {
    std::unique_ptr<PluginsCloudPref> instance;
};

std::int64_t GetLocalSyncTimeFromPref() {
    return Util::ConvertStringTo<std::int64_t>(VKPlayerPref::GetString(kLocalSyncTimeKey), 0);
}

// A stamp that is no number cannot be compared, and counts as none.
std::int64_t SyncTimeOf(const PrefDictionary& serverCopy) {
    const auto stamp = serverCopy.find(PluginsCloudPref::KEY_SYNC_TIME);
    if (stamp == serverCopy.end()) return kNoServerStamp;
    return Util::ConvertStringTo(PrefAsText(stamp->second), kNoServerStamp);
}

}  // namespace

PluginsCloudPref::PluginsCloudPref() : filePath(Util::CombinePersistancePath(kFileName)) {
    RemoveStaleTemporaries(filePath);
    StoreFile stored = ReadStoreFile(filePath);
    if (stored.values.empty()) Logs::Log("LoadSavedCloudPrefData()->>No Data found for Cloud Pref Data");
    prefDict = std::move(stored.values);
    outOfReach = stored.outOfReach;
}

PluginsCloudPref* PluginsCloudPref::Instance() {
    return PerRun<State>().instance.get();
}

// Destroys the store installed before, so a pointer kept from an earlier Instance() dangles after
// this.
void PluginsCloudPref::Install(std::unique_ptr<PluginsCloudPref> store) {
    PerRun<State>().instance = std::move(store);
}

// A store whose file is out of reach holds only this run's values, which would stand in for the file's in the copy
// sent out as much as in the file: neither is written.
void PluginsCloudPref::Save() {
    if (outOfReach) return;
    // The hook runs before the write and whatever its result, so values can go out that the file
    // failed to take.
    SyncDataWithCloudPref(prefDict);
    const bool saved = Util::WriteObjectToStorage(prefDict, filePath);
    Logs::Log("Saved VKPlayerPref data: {}", ToText(saved));
}

std::string PluginsCloudPref::GetStringFromCloud(const std::string& key) {
    const MaybeText value = Instance() ? PrefAsText(Instance()->GetValue(key)) : std::nullopt;
    if (!value) Logs::Log(kNotInitialized);
    return value.value_or("");
}

void PluginsCloudPref::SetStringInCloud(const std::string& key, const std::string& value) {
    if (Instance()) {
        Instance()->SetString(key, value);
    } else {
        Logs::Log(kNotInitialized);
    }
}

void PluginsCloudPref::DeleteKey(const std::string& key) {
    // The qualified name is needed: the static DeleteKey hides the inherited one, and a plain call
    // would recurse into itself without end.
    if (Instance()) Instance()->PrefStore::DeleteKey(key);
}

void PluginsCloudPref::DeleteKeysContains(const std::string& text) {
    if (Instance()) Instance()->DeleteAllKeyIfContains(text);
}

void PluginsCloudPref::DeleteKeysStartingWith(const std::string& prefix) {
    if (Instance()) Instance()->DeleteKeysIf([&](const std::string& key) { return key.starts_with(prefix); });
}

void PluginsCloudPref::DeleteAll() {
    // Works without a store too, and then removes just the file. Save is not called, so the sync
    // hook hears nothing of the emptying.
    if (!Instance() || !Instance()->outOfReach) Util::DeleteFile(Util::CombinePersistancePath(kFileName));
    if (Instance()) Instance()->prefDict.clear();
    Logs::Log("Delete All Values from Cloud Pref data");
}

void PluginsCloudPref::UpdateLocalSyncTimeInPref(const std::string& time) {
    VKPlayerPref::SetString(kLocalSyncTimeKey, time);
}

void PluginsCloudPref::MergerLocalAndCloudPrefData(const std::optional<PrefDictionary>& serverCopy) {
    constexpr const char* kCalled = "PluginsCloudPref.MergerLocalAndCloudPrefData()->>Called";
    Logs::Log("{}, Server Dict Size: {}", kCalled, serverCopy ? std::to_string(serverCopy->size()) : "null");
    // A null copy does not use up the one merge of the run, but an empty dictionary does.
    if (!serverCopy || isCloudDataReceived) return;

    // With a local stamp of 100, a server stamp of 200 overwrites shared keys, while one of 100
    // only adds the keys that are absent here. Keys held only on this side survive both ways.
    if (GetLocalSyncTimeFromPref() < SyncTimeOf(*serverCopy)) {
        Logs::Log("{}, Server Data timestamp is Greater, Merging Server Data with local data", kCalled);
        for (const auto& [key, value] : *serverCopy) prefDict[key] = value;
    } else {
        Logs::Log("{}, Local Data timestamp is Greater, Merging Local Data with server Data", kCalled);
        prefDict.insert(serverCopy->begin(), serverCopy->end());
    }
    // Comes after the merge, so that expired rewards the server sent are dropped as well.
    DeleteExpiredInboxData();
    isCloudDataReceived = true;
}

void PluginsCloudPref::DeleteExpiredInboxData() {
    PluginsCloudPref* store = Instance();
    if (!store || store->prefDict.empty()) return;
    for (const auto& [key, value] : store->prefDict) {
        // The reward's id is what precedes the first underscore: "42_isRead" asks about "42", but
        // "gift_7_isRead" about "gift". Matches are gathered first, because erasing here would
        // break the loop's iterator.
        if (key.find("_is") != std::string::npos && inbox::Reward::IsRewardExpired(key.substr(0, key.find('_')))) {
            store->keysToDeleteWhenMerge.insert(key);
        }
    }
    if (store->keysToDeleteWhenMerge.empty()) return;
    store->DeleteKeysIf([&](const std::string& key) { return store->keysToDeleteWhenMerge.contains(key); });
}

}  // namespace wick::plugins
