#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "plugins/prefs/pref_value.h"

namespace wick::plugins {

/// Typed values by key, saved whole after every change. A subclass says where and in which form, and may gather the
/// saves of a frame into one write. Main thread only.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual void Save() = 0;
    const PrefDictionary& GetDictionary() const { return prefDict; }

    void PutValue(const std::string& key, PrefValue value);  // an empty key is refused
    void SetString(const std::string& key, const MaybeText& value) { PutValue(key, value ? *value : PrefValue()); }
    void SetInt(const std::string& key, int value) { PutValue(key, value); }
    void SetBool(const std::string& key, bool value) { PutValue(key, value); }
    void SetFloat(const std::string& key, float value) { PutValue(key, value); }
    void SetLong(const std::string& key, std::int64_t value) { PutValue(key, value); }

    bool HasKey(const std::string& key) const { return prefDict.contains(key); }
    PrefValue GetValue(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    /// These two do not convert: they take only a value stored with their own kind.
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;

    void DeleteKeyWithoutSave(const std::string& key) { prefDict.erase(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void DeleteAllKeyIfContains(const std::string& text);
    std::size_t DeleteKeysIf(const std::function<bool(const std::string& key)>& matches);  // saves once

protected:
    PrefDictionary prefDict;
};

/// What a store's file held at the start of the run.
struct StoreFile {
    PrefDictionary values;
    /// It could not be read for a cause that says nothing of its contents: a permission, the descriptors, the disk. It
    /// may hold what a later start can read, so it is left as it is, and its store saves nothing over it in this run.
    bool outOfReach = false;
};
/// A file that is damaged, or out of reach, is noted for the player with its cause.
StoreFile ReadStoreFile(const std::string& path);

}  // namespace wick::plugins
