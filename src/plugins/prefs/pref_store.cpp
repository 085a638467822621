/*
 * Holds what the stores share: reading the file at the start, typed access, and changes that end
 * in the subclass's Save. The getters for a given type go through Read, which looks the value up,
 * converts it and falls back to the caller's default. A subclass fills prefDict itself, and has to
 * honour outOfReach in its own Save.
 */
#include "plugins/prefs/pref_store.h"

#include "plugins/logs/vk_plugins_logs.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

// No widening: a 5 stored by SetInt is an int32, so GetLong does not find its kind and returns the
// default.
template <class T>
std::optional<T> Exactly(const PrefValue& value) {
    return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
}

template <class T>
T Read(const PrefStore& store, const std::string& key, std::optional<T> (*convert)(const PrefValue&), T defaultValue) {
    const PrefValue value = store.GetValue(key);
    // A missing key and a stored empty value look the same here and give the default silently;
    // only a failed conversion is logged.
    if (std::holds_alternative<std::monostate>(value)) return defaultValue;
    const std::optional<T> converted = convert(value);
    if (!converted) Logs::Log("The value under {} is not of the kind asked for", key);
    return converted.value_or(defaultValue);
}

}  // namespace

StoreFile ReadStoreFile(const std::string& path) {
    FileStatus status;
    std::optional<PrefDictionary> saved = Util::ReadObjectFromStorage(path, &status);
    if (saved) return {.values = std::move(*saved)};
    // Only this outcome protects the file. After damage the flag stays false, so the next save may
    // replace what is there.
    if (!status && !status.IsMissing() && !status.IsInThePlace()) {
        Log::Error("{} cannot be read now: {}. It is left as it is, and nothing is saved over it in this run", path,
                   status.Cause());
        DamagedFiles::Note(Loss::RecordsOutOfReach, status.Cause());
        return {.outOfReach = true};
    }
    // A file that is simply missing is a first start and is not noted. If the read itself
    // succeeded but gave no values, the cause is left blank.
    if (Util::IsAnythingAt(path)) DamagedFiles::Note(Loss::Records, status ? std::string() : status.Cause());
    return {};
}

void PrefStore::PutValue(const std::string& key, PrefValue value) {
    if (key.empty()) {
        Logs::Log("Key or Value is null, key: Null, Value: {}", PrefAsText(value).value_or("null"));
        return;
    }
    // An empty value is stored like the others: HasKey then says true, though the getters still
    // return their defaults.
    prefDict[key] = std::move(value);
    Save();
}

PrefValue PrefStore::GetValue(const std::string& key) const {
    const auto entry = prefDict.find(key);
    return entry == prefDict.end() ? PrefValue() : entry->second;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(*this, key, PrefAsText, defaultValue);
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(*this, key, PrefAsInt, defaultValue);
}

bool PrefStore::GetBool(const std::string& key, bool defaultValue) const {
    return Read(*this, key, PrefAsBool, defaultValue);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(*this, key, Exactly<float>, defaultValue);
}

std::int64_t PrefStore::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Read(*this, key, Exactly<std::int64_t>, defaultValue);
}

void PrefStore::DeleteKey(const std::string& key) {
    DeleteKeyWithoutSave(key);
    Save();
    Logs::Log("Delete Key from VKPlayerPref: {}", key);
}

void PrefStore::DeleteAll() {
    prefDict.clear();
    Save();
    Logs::Log("Deleted VKPlayerPref data");
}

void PrefStore::DeleteAllKeyIfContains(const std::string& text) {
    // An empty text is found in every key, so it clears the whole store.
    const auto count = DeleteKeysIf([&](const std::string& key) { return key.find(text) != std::string::npos; });
    Logs::Log("Deleted VKPlayerPref Keys contains: {}, Count: {}", text, count);
}

// The predicate runs while the map is being erased from, so it must not change the store. Save
// follows even when nothing matched.
std::size_t PrefStore::DeleteKeysIf(const std::function<bool(const std::string&)>& matches) {
    const auto count = std::erase_if(prefDict, [&](const auto& entry) { return matches(entry.first); });
    Save();
    return count;
}

}  // namespace wick::plugins
