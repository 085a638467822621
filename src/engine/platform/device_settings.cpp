/*
 * Keeps the settings as text in one map per run and parses them anew at each typed read. Reads go
 * through Find and writes through Set, and these two alone take the lock.
 */
#include "engine/platform/device_settings.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace wick {
namespace {

struct Settings {
    std::mutex mutex;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

// A missing setting gives the fallback silently; text that `parse` rejects gives it with a
// warning, so GetInt on "abc" with fallback 3 logs and returns 3.
template <class T>
T Parsed(std::string_view name, T fallback, std::optional<T> (*parse)(std::string_view)) {
    const std::optional<std::string> text = DeviceSettings::Find(name);
    if (!text) return fallback;
    const std::optional<T> value = parse(*text);
    if (!value) Log::Warning("The setting {} cannot be '{}'; using {}", name, *text, fallback);
    return value.value_or(fallback);
}

}  // namespace

std::optional<std::string> DeviceSettings::Find(std::string_view name) {
    Settings& settings = PerRun<Settings>();
    const std::lock_guard lock(settings.mutex);
    const auto entry = settings.values.find(name);
    // Copied while the lock is held, since another thread may replace the stored text afterwards.
    return entry == settings.values.end() ? std::nullopt : std::optional(entry->second);
}

std::string DeviceSettings::Get(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

bool DeviceSettings::GetBool(std::string_view name, bool fallback) {
    return Parsed(name, fallback, ParseBool);
}

int DeviceSettings::GetInt(std::string_view name, int fallback) {
    return Parsed(name, fallback, ParseInt);
}

void DeviceSettings::Set(std::string_view name, std::string value) {
    Settings& settings = PerRun<Settings>();
    const std::lock_guard lock(settings.mutex);
    settings.values[std::string(name)] = std::move(value);
}

void DeviceSettings::SetDefault(std::string_view name, std::string value) {
    // An empty string counts as set, and stays.
    if (!Find(name)) Set(name, std::move(value));
}

}  // namespace wick
