#pragma once

#include "plugins/prefs/pref_store.h"

namespace wick::plugins {

/// The library's own key-value store, "VKPlayerPref.bin", apart from the player's settings. Reading or writing a value
/// creates it; before that it has no keys and there is nothing to delete. Changes reach the disk at the end of the
/// frame, in the background, and before a pause or the end of the run is through.
class VKPlayerPref {
public:
    static constexpr const char* PREF_FILE_NAME = "VKPlayerPref.bin";

    static void CreateInstance();
    /// Returns once the changes so far have been written, or have failed to be.
    static void Save();

    static void PutValue(const std::string& key, PrefValue value) { Load().PutValue(key, std::move(value)); }
    static void SetString(const std::string& key, const MaybeText& value) { Load().SetString(key, value); }
    static void SetInt(const std::string& key, int value) { Load().SetInt(key, value); }
    static void SetBool(const std::string& key, bool value) { Load().SetBool(key, value); }
    static void SetFloat(const std::string& key, float value) { Load().SetFloat(key, value); }
    static void SetLong(const std::string& key, std::int64_t value) { Load().SetLong(key, value); }

    static bool HasKey(const std::string& key);
    /// The file could not be read for now, for a cause that is not its contents: the values live in memory for this
    /// run, and what the file holds is unknown.
    static bool IsOutOfReach();
    static PrefValue GetValue(const std::string& key) { return Load().GetValue(key); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Load().GetString(key, fallback);
    }
    static int GetInt(const std::string& key, int fallback = 0) { return Load().GetInt(key, fallback); }
    static bool GetBool(const std::string& key, bool fallback = false) { return Load().GetBool(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return Load().GetFloat(key, fallback); }
    static std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) {
        return Load().GetLong(key, fallback);
    }

    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void DeleteAllKeyIfContains(const std::string& text);
    static void DeleteKeysIf(const std::function<bool(const std::string& key)>& matches);

    /// Replaces the file, but not the values in memory.
    static void CopyPrefDataFromOldLocarionIfExist();

private:
    static PrefStore& Load();
};

}  // namespace wick::plugins
