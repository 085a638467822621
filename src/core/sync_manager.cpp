/*
 * Fetches served text, writes data files, and strips from parsed JSON the keys that its record
 * does not write back.
 */
#include "core/sync_manager.h"

#include "plugins/plugins.h"

namespace wick::game {

std::optional<std::string> SyncManager::ServedText(const std::string& fileName) {
    return plugins::PluginsManager::GetFileData(fileName);
}

bool SyncManager::DropUnknownKeys(JsonValue& json, const JsonValue& known) {
    bool dropped = false;
    if (json.IsObject() && known.IsObject()) {
        // Unknown members go first, so known[key] below finds a match for each one left. If a file
        // says "team" where the record writes "Team", that member is dropped and Parse reads the
        // record again.
        dropped = std::erase_if(json.AsObject(), [&](const auto& member) { return !known.Find(member.first); }) > 0;
        for (auto& [key, member] : json.AsObject()) dropped |= DropUnknownKeys(member, known[key]);
    } else if (json.IsArray() && known.IsArray()) {
        for (int i = 0; i < std::ssize(json.AsArray()); ++i) dropped |= DropUnknownKeys(json.AsArray()[i], known[i]);
    }
    return dropped;
}

void SyncManager::WriteText(const std::string& json, const std::filesystem::path& file, bool showLog) {
    if (std::filesystem::exists(file)) Log::Info("{} already exists.", file.string());
    if (!WriteFileSafely(file, json + "\n")) throw std::runtime_error("Cannot write " + file.string());
    if (showLog) Log::Error(json);
}

}  // namespace wick::game
