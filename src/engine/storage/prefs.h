#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace wick {

/// The player's stored settings. A key holds one kind of value: read as another kind, it gives the fallback.
/// Changes reach the disk within a second without being asked. Main thread only.
struct Prefs {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has the changes written at the end of this frame, in the background. Free when there are none.
    static void Save();
    /// As in the file.
    static JsonValue ToJson();

    /// For the Engine.
    static void Open(const std::filesystem::path& file);
    static void EndFrame();
    static void SaveAndWait();

    /// Goes up with every change to any setting, in any run of the game in this process, and never repeats.
    static uint64_t Changes();
    /// For checking what a kill costs: Changes() as it stood at the last hand-over of the settings to their writer,
    /// and for the newest settings in place in the file (each 0 before this run's first), and whether changes since
    /// wait for their hand-over. A process killed now leaves in the file the settings of ChangesInFile() or newer.
    static uint64_t ChangesHanded();
    static uint64_t ChangesInFile();
    static bool HasChangesToHand();
};

/// An int setting that is read on every frame. It answers from its copy, which it looks up again only after some
/// setting has changed (Prefs::Changes), so that it always answers as Prefs::GetInt would.
class PrefsInt {
public:
    explicit PrefsInt(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    int Get(int fallback = 0) const;
    /// As Prefs::SetInt, which leaves a setting that already holds `value` alone.
    void Set(int value);

private:
    std::string key;
    mutable uint64_t seen = 0;        // the Changes that `held` was looked up at; none are 0
    mutable std::optional<int> held;  // none while the key is missing or holds another kind
};

}  // namespace wick
