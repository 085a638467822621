#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wick {

/// Named facts about the device, from its settings file and `--set`; docs/settings.md lists them. Safe on any thread.
struct DeviceSettings {
    static std::optional<std::string> Find(std::string_view name);
    static std::string Get(std::string_view name, std::string_view fallback = {});
    /// A value of the wrong kind is logged, and gives the fallback.
    static bool GetBool(std::string_view name, bool fallback);
    static int GetInt(std::string_view name, int fallback);

    static void Set(std::string_view name, std::string value);
    /// Unless it is set already.
    static void SetDefault(std::string_view name, std::string value);
};

}  // namespace wick
