#pragma once

#include "plugins/prefs/pref_store.h"

namespace wick::plugins {

/// A store bound to one JSON file, which is first written at the first change. Numbers come back from the file as
/// 64-bit ones.
class VKPref final : public PrefStore {
public:
    explicit VKPref(std::string prefPath);

    void Save() override;

private:
    std::string prefPath;
};

}  // namespace wick::plugins
