#pragma once

#include <filesystem>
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
};

}  // namespace wick
